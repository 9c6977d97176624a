/*
 * Builds a debug screen that shows one battle character and carries the reports of its panels,
 * information bar and unit view to the part that must react. The first entry builds the
 * sub-layers, and setupWithUnit then fills them from a unit dictionary; it must come after the
 * entry, because the setup steps skip views that do not exist yet. Another unit always comes from
 * the host, asked through the observer, and passes through the same setup steps. Strip movement,
 * touches and the long press are forwarded to the shared motion_player steps.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerPreview.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/DataConverter.h"
#include "Core/Touch/TouchUtils.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBG.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerControllerAllInOne.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelp.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerPreviewObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnit.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <sstream>

namespace {

constexpr const char* kTag = "QOXTestMotionPlayerPreview";
constexpr const char* kCharacterDataKey = "character_data";

// The screen's own buttons, for the 640-wide design.
struct ButtonSpec {
    const char* title;
    int tag;
    float fontSize;
    engine::Vec2 position;
};
constexpr float kButtonWidth = 100.0f;
constexpr float kButtonHeight = 80.0f;
constexpr float kZoomFontSize = 32.0f;
const engine::Vec2 kZoomLabelPosition(8.0f, 520.0f);

// The nested dictionary that holds the card id, name, rare and attribute values. A null unit gives
// null, so callers test one result for both a missing unit and missing character data.
engine::Dictionary* characterDataOf(engine::Dictionary* unit)
{
    return unit != nullptr ? DataConverter::toDictionaryObject(unit->objectForKey(kCharacterDataKey)) : nullptr;
}

} // namespace

QOXTestMotionPlayerPreview::QOXTestMotionPlayerPreview() = default;

// The views and the unit dictionary are reference-counted, so a reset gives up this screen's share
// only. The observer is a plain pointer that was never retained, so it is just cleared.
QOXTestMotionPlayerPreview::~QOXTestMotionPlayerPreview()
{
    _backGround.reset();
    _commonInfo.reset();
    _controllersBase.reset();
    _unit.reset();
    releaseTouchUtils();
    _unitDictionary.reset();
    _observer = nullptr;
}

bool QOXTestMotionPlayerPreview::init()
{
    return ConnectableLayer::init();
}

// ---- entering and leaving ------------------------------------------------------------------------

void QOXTestMotionPlayerPreview::onEnter()
{
    ConnectableLayer::onEnter();
    // The list is filled before initSubLayers runs, since initCommonInfo asks for the controller
    // count while it sets up the paging.
    initControllerTypes();
    initTouchUtils();
    // The sub-layers stay for the screen's whole life: entering again keeps what is on show.
    if (!_backGround) {
        initSubLayers();
    }
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    // A new listener is needed on each entry because onExit removes the screen's listeners.
    // Without a dispatcher or listener the screen still shows, but gets no touches by this way.
    engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
    if (dispatcher == nullptr || listener == nullptr) {
        return;
    }
    // The four callbacks hold a bare this. They stay valid because the listener is tied to this
    // node and is taken off in onExit.
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesBegan(touches, event);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesMoved(touches, event);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesCancelled(touches, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXTestMotionPlayerPreview::onExit()
{
    ConnectableLayer::onExit();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        // Pairs with the registration in onEnter; without it, leaving and entering again would
        // leave two listeners and handle each touch twice.
        dispatcher->removeEventListenersForTarget(this);
    }
}

void QOXTestMotionPlayerPreview::initControllerTypes()
{
    // Five of the six types make up the strip. The all-in-one panel is left out, though
    // createController can build it.
    _controllerTypes = {kControllerMotion, kControllerAllMotion, kControllerConfig, kControllerBG, kControllerHelp};
}

void QOXTestMotionPlayerPreview::initTouchUtils()
{
    // Assigning replaces the utilities of an earlier entry, so touch state they held does not
    // carry over.
    _touchUtils = TouchUtils::create();
}

void QOXTestMotionPlayerPreview::releaseTouchUtils()
{
    _touchUtils.reset();
}

void QOXTestMotionPlayerPreview::initSubLayers()
{
    // In drawing order: each one above the ones before.
    initBG();
    initUnit();
    initControllersBase();
    initCommonInfo();
    initButtons();
}

void QOXTestMotionPlayerPreview::initBG()
{
    // The member keeps its own reference besides the parent's. It also serves as the mark by which
    // onEnter knows that the sub-layers exist.
    _backGround = QOXTestMotionPlayerBG::create();
    if (_backGround) {
        addChild(_backGround.get());
    }
}

void QOXTestMotionPlayerPreview::initUnit()
{
    _unit = QOXTestMotionPlayerUnit::create();
    if (!_unit) {
        return;
    }
    _unit->setObserver(this);
    // The zoom label is made later, in initButtons. A scale report sent from here therefore finds
    // no label, and changeScale ignores it; the label starts with its own initial text.
    _unit->updateSizeRate(1.0f);
    addChild(_unit.get());
}

void QOXTestMotionPlayerPreview::initControllersBase()
{
    // An empty layer that holds the panels. It is added above the unit and below the bar, and
    // setupControllersBase fills it once a unit has been handed over.
    _controllersBase = engine::Layer::create();
    if (!_controllersBase) {
        return;
    }
    _controllersBase->setPosition(engine::Vec2::ZERO);
    addChild(_controllersBase.get());
}

void QOXTestMotionPlayerPreview::initCommonInfo()
{
    _commonInfo = QOXTestMotionPlayerCommonInfo::createFromCcbi();
    if (!_commonInfo) {
        engine::Log::warning(kTag, "the information bar cannot be read; the player shows no bar");
        // The screen works on without the bar: setupCommonInfo and placeCommonInfo both return
        // early when it is null.
        return;
    }
    _commonInfo->setObserver(this);
    _commonInfo->setupPagingNavigation(motion_player::controllerCount(*this));
    // Placed here once and again in setupCommonInfo, so the bar follows a view size that was
    // changed between entry and setup.
    placeCommonInfo();
    addChild(_commonInfo.get());
}

void QOXTestMotionPlayerPreview::initButtons()
{
    // Both buttons share one size and one action; actionOfButton tells them apart by the tag given
    // here. A new button needs a row in this table and a case there.
    const ButtonSpec buttons[] = {
        {kImageButtonTitle, kTagImageButton, 32.0f, engine::Vec2(580.0f, 600.0f)},
        {kDataUpdateButtonTitle, kTagDataUpdateButton, 24.0f, engine::Vec2(580.0f, 520.0f)},
    };
    for (const ButtonSpec& spec : buttons) {
        // The size is handed over already scaled, and createButton scales it once more.
        const float size = static_cast<float>(static_cast<int>(QOXTestPageTools::scaledFontSize(spec.fontSize)));
        engine::ControlButton* button = ResourcesManager::createButton(spec.title, spec.tag, size);
        if (button == nullptr) {
            engine::Log::warning(kTag, std::string("the button \"") + spec.title + "\" cannot be made");
            // One button that fails does not keep the others or the zoom label from being made.
            continue;
        }
        button->setPreferredSize(engine::Size(kButtonWidth, kButtonHeight));
        button->setPosition(spec.position);
        button->addTargetWithActionForControlEvents(this,
                                                    ENGINE_CONTROL_SELECTOR(QOXTestMotionPlayerPreview::actionOfButton),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
    }
    engine::Label* zoom =
        engine::Label::createWithTTF(kInitialZoomText, kZoomLabelFont, QOXTestPageTools::scaledFontSize(kZoomFontSize));
    if (zoom == nullptr) {
        return;
    }
    // The tag is the only link to the label: no member holds it, and getZoomLabel looks it up
    // among the children.
    zoom->setTag(kTagZoomLabel);
    zoom->setColor(engine::Color3B::RED);
    // The anchor is the top left corner, so the text grows to the right and the position marks its
    // upper edge.
    zoom->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    zoom->setPosition(kZoomLabelPosition);
    addChild(zoom);
}

void QOXTestMotionPlayerPreview::placeCommonInfo()
{
    if (!_commonInfo) {
        return;
    }
    // The strip runs along the bottom edge; the bar keeps clear of it at the top.
    const float height = getViewSize().height - _commonInfo->getContentSize().height;
    _commonInfo->setPosition(engine::Vec2(0.0f, std::max(0.0f, height)));
}

engine::Label* QOXTestMotionPlayerPreview::getZoomLabel() const
{
    // Null until initButtons has run, or when the font label could not be made, so callers must
    // check.
    return dynamic_cast<engine::Label*>(getChildByTag(kTagZoomLabel));
}

// ---- setting up a unit ---------------------------------------------------------------------------

int QOXTestMotionPlayerPreview::cardIdOf(engine::Dictionary* unit)
{
    engine::Dictionary* character = characterDataOf(unit);
    return character != nullptr ? DataConverter::toInt(character->objectForKey("m_card_id"), 0) : 0;
}

// The full setup for the first unit, covering background, unit, strip and bar. The dictionary is
// stored first because the setup steps read it from the member and take no argument.
void QOXTestMotionPlayerPreview::setupWithUnit(engine::Dictionary* unit)
{
    _unitDictionary = unit;
    if (cardIdOf(unit) < 1) {
        return;
    }
    setupBG();
    setupUnitData();
    setupControllersBase();
    setupCommonInfo();
    // Comes last, so that the unit that was just set up is the one put back to its home place.
    reset();
}

// The path for a unit whose data changed. It checks the card id and resets the place as
// setupWithUnit does, while showUnit keeps the place where the user left the unit.
void QOXTestMotionPlayerPreview::reloadUnit(engine::Dictionary* unit)
{
    _unitDictionary = unit;
    if (cardIdOf(unit) < 1) {
        return;
    }
    setupUnitData();
    setupCommonInfo();
    reset();
}

void QOXTestMotionPlayerPreview::setupBG()
{
    if (_backGround) {
        _backGround->setupSubLayers(getViewSize());
    }
}

void QOXTestMotionPlayerPreview::setupUnitData()
{
    if (!_unit) {
        return;
    }
    _unit->setup(_unitDictionary.get());
    // The picture setting belongs to the screen and outlasts a change of unit, so it is applied
    // again after each setup.
    _unit->setVisibleImage(_visibleImage);
    // One character at a time: the skeletons of those shown before are of no more use here.
    ResourcesManager* resources = ResourcesManager::sharedManager();
    if (MotionResources* motions = resources != nullptr ? resources->getMotionResources() : nullptr) {
        // The list names the card ids to keep, here just the current one. The new unit is set up
        // before this, so its own skeleton is among those kept.
        motions->removeSpineDataToLeaveSome({cardIdOf(_unitDictionary.get())});
    }
    // Must follow the removal above: textures held only by the dropped skeletons count as unused
    // only after those are gone.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void QOXTestMotionPlayerPreview::setupControllersBase()
{
    motion_player::setupControllersBase(*this);
}

// Each panel gets this screen as its observer before it is returned, so its first report already
// has a receiver. A layout that cannot be read falls through as null, and the caller has to cope
// with that.
engine::Node* QOXTestMotionPlayerPreview::createController(int type)
{
    switch (type) {
    case kControllerMotion: {
        QOXTestMotionPlayerMotionChanger* changer = QOXTestMotionPlayerMotionChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
            // importWithJson finds the motion changer by this tag after a data update. The other
            // panels get no tag here.
            changer->setTag(kTagMotionChanger);
        }
        return changer;
    }
    case kControllerAllMotion: {
        QOXTestMotionPlayerAllMotionChanger* changer = QOXTestMotionPlayerAllMotionChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
        }
        return changer;
    }
    case kControllerConfig: {
        QOXTestMotionPlayerConfigChanger* changer = QOXTestMotionPlayerConfigChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
        }
        return changer;
    }
    case kControllerBG: {
        QOXTestMotionPlayerBGChanger* changer = QOXTestMotionPlayerBGChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
        }
        return changer;
    }
    case kControllerHelp: {
        QOXTestMotionPlayerHelp* help = QOXTestMotionPlayerHelp::createFromCcbi();
        if (help != nullptr) {
            help->setObserver(this);
        }
        return help;
    }
    case kControllerAllInOne: {
        QOXTestMotionPlayerControllerAllInOne* controller = QOXTestMotionPlayerControllerAllInOne::createFromCcbi();
        if (controller != nullptr) {
            // This panel takes the screen itself, where the others take it as an observer.
            controller->setPreview(this);
        }
        return controller;
    }
    default:
        return nullptr;
    }
}

void QOXTestMotionPlayerPreview::setupCommonInfo()
{
    if (!_commonInfo) {
        return;
    }
    placeCommonInfo();
    engine::Dictionary* character = characterDataOf(_unitDictionary.get());
    // Yields null for every key when there is no character data. The conversions below then use
    // their defaults, so the bar shows an empty name with 0 for rare and attribute and keeps
    // nothing of the unit before.
    const auto value = [character](const char* key) {
        return character != nullptr ? character->objectForKey(key) : nullptr;
    };
    if (engine::Label* name = _commonInfo->getUnitNameLabel()) {
        name->setString(DataConverter::toString(value("name"), ""));
    }
    _commonInfo->updateRare(DataConverter::toInt(value("rare"), 0));
    _commonInfo->updateAttribute(DataConverter::toInt(value("attribute"), 0));
    // The position in the list is known to the host alone, so without an observer the index text
    // stays as it is.
    if (_observer != nullptr) {
        if (engine::Label* index = _commonInfo->getIndexLabel()) {
            index->setString(_observer->getUnitIndexString(this));
        }
    }
    // With fewer than two panels there is nothing to switch to.
    if (motion_player::controllerCount(*this) < 2) {
        _commonInfo->hideControllerButtons();
    }
}

void QOXTestMotionPlayerPreview::reset()
{
    motion_player::reset(*this);
}

// The flag changes only when there is a unit to apply it to, so the toggle button and the picture
// on show cannot drift apart.
void QOXTestMotionPlayerPreview::setVisibleImage(bool visible)
{
    if (!_unit) {
        return;
    }
    _visibleImage = visible;
    _unit->setVisibleImage(visible);
}

// ---- the screen's own buttons and the data update ------------------------------------------------

void QOXTestMotionPlayerPreview::actionOfButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    // The action takes a general object, and the tag exists on nodes only. A sender of another
    // kind is ignored.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    switch (node->getTag()) {
    case kTagImageButton:
        // The flag starts as false, so the first press shows the picture and the second hides it.
        setVisibleImage(!_visibleImage);
        break;
    case kTagDataUpdateButton:
        startDataUpdate();
        break;
    default:
        break;
    }
}

// Only sends the request. The reply comes later through handleSuccess, and the unit on show stays
// until then.
void QOXTestMotionPlayerPreview::startDataUpdate()
{
    QOXHttpConnection::RequestParam param;
    param.path = kDataUpdatePath;
    param.postData = "";
    param.tag = kDataUpdateTag;
    param.requestType = QOXHttpConnection::kRequestTypePost;
    startConnectionByBothDirection(param);
}

// Treats each successful reply as the character master without looking at the request's tag. That
// fits as long as the data update is the one request this screen sends; a second kind would have
// to be told apart here.
bool QOXTestMotionPlayerPreview::handleSuccess(HttpConnector* connector)
{
    ConnectableLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    importWithJson(subject != nullptr ? subject->getJson() : nullptr);
    return true;
}

// The order matters: the master is stored first, then the host reloads the unit from it, and the
// panels are refreshed last. If storing fails, nothing after it runs.
void QOXTestMotionPlayerPreview::importWithJson(KWJSON* json)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    if (manager == nullptr || !manager->saveCharacterMasterDataWithString(json)) {
        engine::Log::warning(kTag, "the character master of the reply could not be stored; the unit stays");
        return;
    }
    // Nobody to hand the fresh master to: it waits in its file for the next viewer.
    if (_observer == nullptr) {
        engine::Log::info(kTag, "the character master is stored; without an observer nothing is reloaded");
        return;
    }
    _observer->reloadUnitData(this);
    // The strip may be missing or may hold no motion changer; either leaves a null here, which the
    // cast below passes on as null.
    engine::Node* changer = _controllersBase ? _controllersBase->getChildByTag(kTagMotionChanger) : nullptr;
    if (auto* motionChanger = dynamic_cast<QOXTestMotionPlayerMotionChanger*>(changer)) {
        motionChanger->reset();
    }
    // The ID list shows the fresh master's characters too.
    if (_controllersBase) {
        // The help panel carries no tag, so it is found by its type among the panels.
        for (engine::Node* child : _controllersBase->getChildren()) {
            if (auto* help = dynamic_cast<QOXTestMotionPlayerHelp*>(child)) {
                help->reloadUnitData();
            }
        }
    }
}

// ---- the strip -----------------------------------------------------------------------------------

bool QOXTestMotionPlayerPreview::isControllersMoving() const
{
    return motion_player::isControllersMoving(_controllersBase.get());
}

// The direction is -1 for the previous panel and 1 for the next, as the two methods below pass it.
void QOXTestMotionPlayerPreview::changeController(int direction)
{
    motion_player::changeController(*this, direction);
}

void QOXTestMotionPlayerPreview::changeControllerToPrevious()
{
    changeController(-1);
}

void QOXTestMotionPlayerPreview::changeControllerToNext()
{
    changeController(1);
}

void QOXTestMotionPlayerPreview::changeControllerByIndex(int index)
{
    motion_player::changeControllerByIndex(*this, index);
}

// ---- the long press and the touches --------------------------------------------------------------

void QOXTestMotionPlayerPreview::changeControllersVisible(float /*unused*/)
{
    motion_player::changeControllersVisible(*this);
}

void QOXTestMotionPlayerPreview::registerActionOfChangeControllersVisible()
{
    motion_player::registerActionOfChangeControllersVisible(*this);
}

void QOXTestMotionPlayerPreview::removeActionOfChangeControllersVisible()
{
    motion_player::removeActionOfChangeControllersVisible(*this);
}

void QOXTestMotionPlayerPreview::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    motion_player::touchesBegan(*this, touches, event);
}

void QOXTestMotionPlayerPreview::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    motion_player::touchesMoved(*this, touches, event);
}

void QOXTestMotionPlayerPreview::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    motion_player::touchesEnded(*this, touches, event);
}

// A touch taken away by the system is wound up like a lifted finger, so no drag or pending press
// outlives it.
void QOXTestMotionPlayerPreview::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    onTouchesEnded(touches, event);
}

// ---- what the panels, the bar and the unit report ------------------------------------------------

void QOXTestMotionPlayerPreview::selectedColorAtChanger(QOXTestMotionPlayerBGChanger* changer)
{
    if (changer == nullptr || !_backGround) {
        return;
    }
    QOXPageLayer::playSEClick();
    _backGround->setColor(changer->getSelectedColor());
}

void QOXTestMotionPlayerPreview::selectedMotionAtChanger(QOXTestMotionPlayerMotionChanger* /*changer*/, int motionId)
{
    QOXPageLayer::playSEClick();
    if (_unit) {
        _unit->playMotion(motionId);
    }
}

// Counts the animations of the skeleton now loaded, and gives 0 without a changer, unit or
// skeleton data, which leaves the list empty.
int QOXTestMotionPlayerPreview::getMotionCount(QOXTestMotionPlayerAllMotionChanger* changer)
{
    engine::SkeletonAnimation* skeleton = changer != nullptr && _unit ? _unit->getSkeletonNode() : nullptr;
    if (skeleton == nullptr || !skeleton->getSkeletonData()) {
        return 0;
    }
    return static_cast<int>(skeleton->getSkeletonData()->getAnimations().size());
}

std::string QOXTestMotionPlayerPreview::getMotionName(QOXTestMotionPlayerAllMotionChanger* changer, int index)
{
    if (changer == nullptr || !_unit) {
        return "";
    }
    const std::vector<std::string> names = _unit->getAnimationNames();
    // The count comes from the skeleton data but the names from the unit's own list, so the index
    // is checked against the list itself. With three names, index 2 gives the last and index 3 an
    // empty string. The negative test comes first because -1 cast to an unsigned size would become
    // a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        return "";
    }
    return names[static_cast<std::size_t>(index)];
}

void QOXTestMotionPlayerPreview::changeSkeleton(QOXTestMotionPlayerAllMotionChanger* /*changer*/,
                                                const std::string& file)
{
    if (_unit) {
        _unit->changeSkeleton(file);
        // The names must be read after the skeleton has changed, or the list would still show
        // those of the file before.
        _unit->updateAnimationNames();
    }
}

void QOXTestMotionPlayerPreview::changeAnimation(QOXTestMotionPlayerAllMotionChanger* /*changer*/,
                                                 const std::string& file, const std::string& animation)
{
    if (_unit) {
        // The skeleton goes first, because the animation is looked up by name in the file it
        // belongs to.
        _unit->changeSkeleton(file);
        _unit->changeAnimation(animation);
    }
}

// Loop mode and speed are always handed over together, both read from the changer, so a change of
// one cannot undo the other.
void QOXTestMotionPlayerPreview::changedLoopModeAtChanger(QOXTestMotionPlayerConfigChanger* changer)
{
    if (changer == nullptr || !_unit) {
        return;
    }
    QOXPageLayer::playSEClick();
    _unit->updatePlayConfig(changer->getLoopMode(), changer->getSpeed());
}

void QOXTestMotionPlayerPreview::changedSpeedAtChanger(QOXTestMotionPlayerConfigChanger* changer)
{
    // Shares the loop handler whole, including its checks and its single click sound.
    changedLoopModeAtChanger(changer);
}

void QOXTestMotionPlayerPreview::changedDirectionAtChanger(QOXTestMotionPlayerConfigChanger* /*changer*/)
{
    QOXPageLayer::playSEClick();
    if (_unit) {
        // Facing is kept as a sign: a direction of 1 is passed on as -1, and -1 as 1.
        _unit->updateDirection(-_unit->getDirection());
    }
}

void QOXTestMotionPlayerPreview::close(QOXTestMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSECancel();
    // The observer may let go of the screen while it hears of the close.
    engine::RefPtr<QOXTestMotionPlayerPreview> keepAlive(this);
    // The observer hears of the close while the screen is still in the scene; the removal follows.
    if (_observer != nullptr) {
        _observer->closePreview(this);
    }
    removeFromParent();
}

// This overload answers the bar's button and adds the click. The one without arguments does the
// move in silence, so code can switch panels without a sound.
void QOXTestMotionPlayerPreview::changeControllerToNext(QOXTestMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    changeControllerToNext();
}

void QOXTestMotionPlayerPreview::changeControllerToPrev(QOXTestMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    changeControllerToPrevious();
}

void QOXTestMotionPlayerPreview::selectController(QOXTestMotionPlayerCommonInfo* /*info*/, int index)
{
    QOXPageLayer::playSEClick();
    changeControllerByIndex(index);
}

// Leaves out setupBG, the strip and reset, so paging through units keeps the background colour,
// the open panel and the unit's place.
void QOXTestMotionPlayerPreview::showUnit(engine::Dictionary* unit)
{
    _unitDictionary = unit;
    setupUnitData();
    // Asks the observer for the index text only after the new unit has been fetched from it, so
    // the text can match the unit now shown.
    setupCommonInfo();
}

void QOXTestMotionPlayerPreview::changeUnitToNext(QOXTestMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        // The shift is relative to the host's current unit: 1 asks for the one after it, -1 in
        // changeUnitToPrev for the one before. What happens at either end of the list is the
        // host's decision.
        showUnit(_observer->getUnitDataOfShiftedIndex(this, 1));
    }
}

void QOXTestMotionPlayerPreview::changeUnitToPrev(QOXTestMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        showUnit(_observer->getUnitDataOfShiftedIndex(this, -1));
    }
}

void QOXTestMotionPlayerPreview::changeDispCharacter(QOXTestMotionPlayerHelp* /*help*/, int index)
{
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        // Here the index is a position in the list, not a shift.
        showUnit(_observer->getUnitDataOfIndex(this, index));
    }
}

// The panel's questions are passed on to the host, with this screen as the asker. Without an
// observer the answer is null here and an empty list in getDebugMasuterIDList.
engine::Dictionary* QOXTestMotionPlayerPreview::getDebugMasterData(QOXTestMotionPlayerHelp* help)
{
    return help != nullptr && _observer != nullptr ? _observer->getDebugMasterData(this) : nullptr;
}

std::vector<int> QOXTestMotionPlayerPreview::getDebugMasuterIDList(QOXTestMotionPlayerHelp* help)
{
    if (help == nullptr || _observer == nullptr) {
        return {};
    }
    return _observer->getDebugMasuterIDList(this);
}

void QOXTestMotionPlayerPreview::changeScale(QOXTestMotionPlayerUnit* /*unit*/, float rate)
{
    // Looked up on each report, since reports may come before initButtons has made the label.
    engine::Label* zoom = getZoomLabel();
    if (zoom == nullptr) {
        return;
    }
    // The stream's default float form: six significant digits, no trailing zeros ("x1", "x1.05").
    std::ostringstream text;
    text << "x" << rate;
    zoom->setString(text.str());
}

// Step and remaining count play no part; the answer rests on the item alone.
bool QOXTestMotionPlayerPreview::isMatchedIndexSearch(Contents* item, int /*step*/, int /*remaining*/)
{
    return motion_player::isMatchedIndexSearch(item);
}
