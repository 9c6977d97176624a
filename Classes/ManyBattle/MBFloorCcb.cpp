/*
 * Fills one floor's layout from its data and turns a tap on its touch area into a single call to
 * the observer. Reading the layout binds its parts through onAssignMember, and setup then writes
 * the floor's texts, colour, picture and states into them. A part that the layout does not have
 * stays null and is skipped. For a tap, a selection flag raised at the start of the touch must
 * survive until its end, and TouchUtils must also count the movement as a tap.
 */
#include "ManyBattle/MBFloorCcb.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "ManyBattle/MBFloorCcbLoader.h"
#include "ManyBattle/MBFloorCcbObserver.h"
#include "ManyBattle/MBFloorData.h"

#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <map>

namespace {

constexpr const char* kTag = "MBFloorCcb";

// Takes null because the parts come from the layout, and a layout need not hold each of them.
void setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

void setText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

} // namespace

MBFloorCcb::~MBFloorCcb()
{
    _observer = nullptr;
    _touchListener.remove(this);
}

MBFloorCcb* MBFloorCcb::createFromCcbi(const std::string& file)
{
    // MBFloor passes an empty name for an unknown type or a missing floor, and the default layout
    // is read then.
    const std::string path = file.empty() ? std::string(kDefaultLayoutFile) : file;
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, MBFloorCcbLoader::create()},
        {kShadowLabelLoaderName, CCBLabelTTFSharpShadowLoader::create()},
    };
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(path, loaders, nullptr, engine::Size::ZERO);
    // The cast gives null both when nothing was read and when the root is of another class, so one
    // check covers both and callers must expect null.
    auto* floor = dynamic_cast<MBFloorCcb*>(root);
    if (floor == nullptr) {
        engine::Log::warning(kTag, "no floor layout from " + path);
    }
    return floor;
}

bool MBFloorCcb::init()
{
    return CCBCustomLayer::init();
}

void MBFloorCcb::onEnter()
{
    CCBCustomLayer::onEnter();
    // Made anew on each entry, so no touch state carries over. Without it the layout still draws,
    // but no tap is ever reported.
    _touchUtils = TouchUtils::create();
    if (_touchUtils) {
        _touchUtils->setValidMoveDistanceAsTap(kTapDistance);
    }
    // The table under the floor scrolls with the same finger, so the floor only watches it.
    _touchListener.watch(this);
}

void MBFloorCcb::onExit()
{
    _touchListener.remove(this);
    // A press cut short by leaving the scene must not count towards a tap after the floor enters
    // again.
    _selectionFlag = false;
    CCBCustomLayer::onExit();
}


bool MBFloorCcb::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The names are grouped by the type of field they fill, and each entry points at the field
    // itself. A new part needs both a field and an entry in the map of its type.
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"TitleLabel", &_titleLabel},
                                                                         {"NumberLabel", &_numberLabel}};
    const std::map<std::string, engine::RefPtr<CCBLabelTTFSharpShadow>*> shadowLabels = {
        {"RewardLabel", &_rewardLabel}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"RewardSprite", &_rewardSprite}};
    const std::map<std::string, engine::RefPtr<engine::LayerColor>*> colours = {{"BGLayerColor", &_bgLayerColor}};
    const std::map<std::string, engine::RefPtr<engine::Layer>*> layers = {
        {"ClearedLayer", &_clearedLayer}, {"LockedLayer", &_lockedLayer}, {"TouchLayer", &_touchLayer}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"NotOpenMessageNode", &_notOpenMessageNode}};
    return MemberBinding::bindListed(memberName, node, kTag, labels, shadowLabels, sprites, colours, layers, nodes);
}

engine::MenuItemHandler MBFloorCcb::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    // An empty handler for every name: the floor answers through its touch listener and not
    // through layout buttons.
    return {};
}

engine::ControlHandler MBFloorCcb::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

// ---- drawing the floor ----------------------------------------------------------------------------

void MBFloorCcb::setup(MBFloorData* floor)
{
    // The update steps below use the floor without checking it, so this is the guard they all rely
    // on.
    if (floor == nullptr) {
        return;
    }
    updateBG(floor);
    updateFloorTitle(floor);
    updateFloorNumber(floor);
    updateReward(floor);
    updateClearInfo(floor);
    updateLockInfo(floor);
    updateNotOpenMessage(floor);
}

void MBFloorCcb::updateBG(MBFloorData* floor)
{
    if (_bgLayerColor) {
        _bgLayerColor->setColor(floor->getImageColor());
    }
}

void MBFloorCcb::updateFloorTitle(MBFloorData* floor)
{
    setText(_titleLabel.get(), floor->getFloorName());
}

void MBFloorCcb::updateFloorNumber(MBFloorData* floor)
{
    // The number plate shows the floor's name too: the server names floors by their number.
    setText(_numberLabel.get(), floor->getFloorName());
}

void MBFloorCcb::updateReward(MBFloorData* floor)
{
    if (_rewardSprite) {
        const std::string path = floor->getRewardPath();
        engine::Texture2D* texture = path.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path);
        if (texture != nullptr) {
            _rewardSprite->setTexture(texture);
            // Changing a sprite's texture leaves its visible rectangle as it was. Without this, a
            // picture of 128 by 128 put into a sprite set up for 64 by 64 would show only one
            // quarter.
            _rewardSprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
        }
        // With no path or a picture that does not load, the sprite is hidden instead of showing
        // the layout's own picture. The reward's name is written either way.
        _rewardSprite->setVisible(texture != nullptr);
    }
    setText(_rewardLabel.get(), floor->getRewardName());
}

void MBFloorCcb::updateClearInfo(MBFloorData* floor)
{
    setShown(_clearedLayer.get(), floor->isCleared());
}

void MBFloorCcb::updateLockInfo(MBFloorData* floor)
{
    setShown(_lockedLayer.get(), floor->isLocked());
}

void MBFloorCcb::updateNotOpenMessage(MBFloorData* floor)
{
    setShown(_notOpenMessageNode.get(), floor->isAlertNotOpen());
}

// ---- the floor tap --------------------------------------------------------------------------------

bool MBFloorCcb::isInsideTouchLayer(const engine::Touch* touch) const
{
    if (!_touchLayer || touch == nullptr) {
        return false;
    }
    // In the touch layer's own space its area starts at (0, 0) wherever the layer sits. With an
    // unscaled layer whose lower left corner is at (20, 10), a touch at (50, 40) becomes (30, 30).
    const engine::Vec2 local = _touchLayer->convertToNodeSpace(touch->getLocation());
    const engine::Size& size = _touchLayer->getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool MBFloorCcb::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!isInsideTouchLayer(touch)) {
        // Refusing the touch means its moves and end are not sent here, so a press that starts
        // outside can never become a tap.
        return false;
    }
    _selectionFlag = true;
    if (_touchUtils) {
        _touchUtils->beganSingleTouch(touch, event);
    }
    return true;
}

void MBFloorCcb::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->movedSingleTouch(touch, event);
    }
    if (!isInsideTouchLayer(touch)) {
        // Sliding off the area ends the selection for good: coming back inside does not raise the
        // flag again, and the later end reports nothing.
        onTouchCancelled(touch, event);
    }
}

void MBFloorCcb::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    bool tapped = false;
    if (_touchUtils) {
        // The end is recorded before the question is asked, so the answer covers the whole touch.
        _touchUtils->endedSingleTouch(touch, event);
        tapped = _touchUtils->isTapped(touch);
    }
    const bool selected = _selectionFlag;
    // Cleared before the observer is called, so the flag is already down whatever the observer
    // does with this layout.
    _selectionFlag = false;
    if (tapped && selected && _observer != nullptr) {
        // The observer may rebuild the tower, which drops this layout.
        engine::RefPtr<MBFloorCcb> keep(this);
        _observer->onTappedFloorCcb(this);
    }
}

void MBFloorCcb::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
    _selectionFlag = false;
}
