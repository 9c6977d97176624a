/*
 * Builds the unit list from its layout file, fills it from the running scene's draw data and
 * answers its buttons. Reading the layout binds nodes and press handlers through onAssignMember
 * and onResolveControlSelector; createFromCcbi runs the set-up only afterwards, because the set-up
 * works on those bound members. The set-up also fixes _shownUnitCount, which later decides which
 * unit buttons answer a tap. Presses go on to the running GachaScene or to the retry layer, which
 * exists only when the draw data asks for it.
 */
#include "Gacha/Direction/GachaUnitListLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Gacha/Direction/GachaData.h"
#include "Gacha/Direction/GachaRetryLayer.h"
#include "Gacha/Direction/GachaScene.h"
#include "Gacha/Direction/GachaUnitListLayerLoader.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kTag = "GachaUnitListLayer";

// Looks the scene up afresh on each call, so callers must expect null when no gacha scene is
// running.
GachaData* runningData()
{
    GachaScene* scene = GachaScene::running();
    return scene != nullptr ? scene->getGachaData() : nullptr;
}

void setShown(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

GachaUnitListLayer::~GachaUnitListLayer() = default;

GachaUnitListLayer* GachaUnitListLayer::createFromCcbi()
{
    GachaUnitListLayer* layer =
        readFromCcbi<GachaUnitListLayer>(kLayoutFile, kLoaderName, GachaUnitListLayerLoader::create());
    // The set-up has to wait for the finished read, since it fills members that the read binds. It
    // accepts a null draw record.
    if (layer != nullptr) {
        layer->setupForLoadedCCB(runningData());
    }
    return layer;
}

void GachaUnitListLayer::runAnimationStart()
{
    runTimeline("start");
}

// ---- layout bindings --------------------------------------------------------------------------

engine::ControlHandler GachaUnitListLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // Kept out of the table below because it needs the sender: the unit buttons share this one
    // selector, and only the sender tells which of them was pressed. The table holds methods
    // without parameters.
    if (selectorName == "onPressToResult") {
        return [this](engine::Ref* sender, int) { onPressToResult(sender); };
    }
    const std::map<std::string, void (GachaUnitListLayer::*)()> handlers = {
        {"onPressToReturn", &GachaUnitListLayer::onPressToReturn},
        {"onPressToRetry", &GachaUnitListLayer::onPressToRetry},
        {"onPressToFix", &GachaUnitListLayer::onPressToFix},
    };
    auto handler = handlers.find(selectorName);
    if (handler == handlers.end()) {
        return {};
    }
    // The method pointer is copied into the handler because the table is local and gone by the
    // time a button is pressed. The handler also holds a bare this, so it must not be called after
    // the layer is destroyed.
    return [this, call = handler->second](engine::Ref*, int) { (this->*call)(); };
}

bool GachaUnitListLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Each table maps a layout name to the address of the member that is to hold the node. A
    // renamed node in the layout must be renamed here too.
    std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"ccbButtonFix", &_fixButton},
        {"ccbButtonRetry", &_retryButton},
        {"ccbButtonReturn", &_returnButton},
    };
    std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"bgSprite", &_bgSprite},
        {"naviSprite", &_naviSprite},
        {"headerSprite", &_headerSprite},
        {"plateSprite", &_plateSprite},
    };
    // Layout names count from 1 and the arrays from 0: i = 0 gives "ccbButtonUnit1" and
    // "newSprite1", i = 9 gives "ccbButtonUnit10" and "newSprite10".
    for (std::size_t i = 0; i < kUnitButtonCount; ++i) {
        const std::string number = std::to_string(i + 1);
        buttons["ccbButtonUnit" + number] = &_unitButtons[i];
        sprites["newSprite" + number] = &_newSprites[i];
    }
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"textLabel", &_textLabel}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"unitNode", &_unitNode}};
    return MemberBinding::bindListed(memberName, node, kTag, buttons, sprites, labels, nodes);
}

void GachaUnitListLayer::keyClick(int)
{
}

engine::ControlButton* GachaUnitListLayer::getUnitButton(int index) const
{
    // The range test must come before the cast, which would turn -1 into a huge index. Indexes 0
    // to 9 reach the array; -1 and 10 give null.
    return index >= 0 && index < kUnitButtonCount ? _unitButtons[static_cast<std::size_t>(index)].get() : nullptr;
}

engine::Sprite* GachaUnitListLayer::getNewSprite(int index) const
{
    return index >= 0 && index < kUnitButtonCount ? _newSprites[static_cast<std::size_t>(index)].get() : nullptr;
}

// ---- stage ------------------------------------------------------------------------------------

void GachaUnitListLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    KWScene* scene = managedScene();
    // Without a managed scene or without its key layer the list simply goes unregistered.
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
    }
}

void GachaUnitListLayer::onExit()
{
    // Mirrors onEnter in reverse order: the observer goes first, the base class leaves last. The
    // scene is looked up again instead of being remembered from onEnter.
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->removeObserver(this);
    }
    BattleResultLayoutLayer::onExit();
}

// ---- set-up -----------------------------------------------------------------------------------

void GachaUnitListLayer::setupForLoadedCCB(const GachaData* data)
{
    // A missing record still leaves a usable list: titles are set and "start" plays, while
    // _shownUnitCount keeps its 0, so no unit button answers a tap.
    if (data == nullptr) {
        engine::Log::warning(kTag, "no draw record: the list shows no units");
    } else {
        setupUnitButtons(*data);
        setupPictures(*data);
        // An empty speech keeps the text that the layout gives the label.
        if (!data->getSpeak().empty()) {
            if (_textLabel) {
                _textLabel->setString(data->getSpeak());
            }
        }
    }
    setupButtonTitles();
    if (data != nullptr) {
        setupRetry(*data);
    }
    runTimeline("start");
}

void GachaUnitListLayer::setupUnitButtons(const GachaData& data)
{
    // The count is brought into 0 to 10 in two steps, so that the warning can still name the real
    // number. A count of 12 logs a warning and shows 10, a count of 3 shows buttons 0 to 2 and
    // hides 3 to 9, and -1 counts as 0.
    const int count = std::max(data.getUnitCnt(), 0);
    if (count > kUnitButtonCount) {
        engine::Log::writef(engine::LogLevel::Warning, kTag,
                            "the draw holds %d units; the list shows the first %d", count, kUnitButtonCount);
    }
    // Must be set before the loop, which compares against it.
    _shownUnitCount = std::min(count, kUnitButtonCount);
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // Runs over all ten places, not just the drawn units, so that the surplus buttons and marks
    // get hidden.
    for (int i = 0; i < kUnitButtonCount; ++i) {
        engine::ControlButton* button = getUnitButton(i);
        engine::Sprite* newMark = getNewSprite(i);
        if (i >= _shownUnitCount) {
            // No unit stands behind these: they are neither shown nor tapped.
            setShown(button, false);
            setShown(newMark, false);
            continue;
        }
        const GachaData::unitData unit = data.getUnitData(i);
        if (button != nullptr) {
            const std::string icon = resources->getUnitIconFileNameByID(unit.cardId);
            // Each state gets a sprite of its own from the same icon, so the two states share no
            // node and the button looks the same while pressed.
            button->setBackgroundSpriteForState(engine::Scale9Sprite::create(icon), engine::Control::State::NORMAL);
            button->setBackgroundSpriteForState(engine::Scale9Sprite::create(icon),
                                                engine::Control::State::HIGH_LIGHTED);
            button->setVisible(true);
        }
        // For a unit that is not new, the mark keeps the visibility the layout gave it.
        if (unit.isNew) {
            setShown(newMark, true);
        }
    }
}

namespace {

// The server's picture into the sprite at its own size; a refused or unloadable path leaves the
// sprite as the layout has it. True when the sprite took it.
bool setListPicture(engine::Sprite* sprite, const std::string& path, const char* what)
{
    // An empty path is no error: the layout's picture stays and nothing is logged.
    if (sprite == nullptr || path.empty()) {
        return false;
    }
    // The picture helper checks the server's name before any look-up.
    if (!BattleResultPicture::setPicture(sprite, path)) {
        engine::Log::warning(kTag, std::string("the list's ") + what + " picture is refused or missing; left as laid out");
        return false;
    }
    // The rectangle is stretched to the whole new texture, since it could otherwise still have the
    // size of the layout's picture. A texture of 640 by 200 gives the rectangle (0, 0, 640, 200).
    engine::Texture2D* texture = sprite->getTexture();
    if (texture != nullptr) {
        const engine::Size size = texture->getContentSize();
        sprite->setTextureRect(engine::Rect(0.0f, 0.0f, size.width, size.height));
    }
    return true;
}

} // namespace

void GachaUnitListLayer::setupPictures(const GachaData& data)
{
    setListPicture(_bgSprite.get(), data.getBackPath(), "background");
    setListPicture(_naviSprite.get(), data.getNaviPath(), "navigation");
    setListPicture(_plateSprite.get(), data.getPlatePath(), "plate");
    // Of the four pictures only the header is made visible here, and only once it has its picture.
    // A true result also proves that the sprite is bound, so it can be used without a null test.
    if (setListPicture(_headerSprite.get(), data.getHeaderPath(), "header")) {
        _headerSprite->setVisible(true);
    }
}

void GachaUnitListLayer::setupButtonTitles()
{
    GachaRetryLayer::setTitleFromKey(_fixButton.get(), kFixTitleKey);
    GachaRetryLayer::setTitleFromKey(_retryButton.get(), kRetryTitleKey);
    GachaRetryLayer::setTitleFromKey(_returnButton.get(), kReturnTitleKey);
}

void GachaUnitListLayer::setupRetry(const GachaData& data)
{
    // Only the value 1 offers the redo. With any other value the three buttons stay as laid out
    // and _retryLayer stays null.
    if (data.getIsRetry() != 1) {
        return;
    }
    setShown(_returnButton.get(), false);
    setShown(_retryButton.get(), true);
    setShown(_fixButton.get(), true);
    // The result may be null; the retry and fix buttons are shown all the same, and a press on
    // them then only plays the sound. After addChild the node tree owns the layer and _retryLayer
    // merely points to it.
    _retryLayer = GachaRetryLayer::createFromCcbi();
    if (_retryLayer != nullptr) {
        addChild(_retryLayer);
    }
}

// ---- buttons ----------------------------------------------------------------------------------

void GachaUnitListLayer::onPressToResult(engine::Ref* sender)
{
    for (int i = 0; i < _shownUnitCount; ++i) {
        // The null test on the sender matters because getUnitButton also gives null for an unbound
        // button, and the two would otherwise match. The loop index is the drawn unit's index, so
        // the third button selects card 2.
        if (sender != nullptr && sender == getUnitButton(i)) {
            if (GachaScene* scene = GachaScene::running()) {
                scene->selectResultLayer(i);
            }
            return;
        }
    }
}

void GachaUnitListLayer::onPressToReturn()
{
    // The URL is read at the moment of the press. If the scene runs but has no draw record, the
    // default result URL is handed over instead.
    const GachaData* data = runningData();
    if (GachaScene* scene = GachaScene::running()) {
        scene->handOver(data != nullptr ? data->getResultUrl() : GachaData::kDefaultResultUrl);
    }
}

void GachaUnitListLayer::onPressToRetry()
{
    playDecideSound();
    if (_retryLayer != nullptr) {
        _retryLayer->runAnimationRetry();
    }
}

void GachaUnitListLayer::onPressToFix()
{
    playDecideSound();
    if (_retryLayer != nullptr) {
        _retryLayer->runAnimationDecision();
    }
}
