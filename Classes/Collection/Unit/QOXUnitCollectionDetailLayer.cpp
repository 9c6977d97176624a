/*
 * Shows one collection unit as a card built from a layout, and turns its buttons into requests to
 * an observer. Reading the layout binds the named nodes to members and the selectors to
 * actionOfButton and actionOfMenu; onEnter then tags the fixed buttons, since both handlers tell
 * senders apart by tag. update fills the card, and also tags the picture and motion buttons and
 * chooses their look from the unit's release states. Released features and closing go out after a
 * short delay, one at a time, while locked features show a hint for as long as they are pressed.
 * Paging requests go out at once.
 */
#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayerLoader.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWControlButton.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

#include <map>
#include <vector>

namespace {

constexpr const char* kTag = "QOXUnitCollectionDetailLayer";

// The collection shows every unit's leader skill at its first level, whatever a copy reached.
constexpr int kShownSkillLevel = 1;

// The states are combined as bits, so one call gives a button the same picture whether it is
// normal, pressed or disabled.
constexpr auto kAllButtonStates = static_cast<engine::Control::State>(
    static_cast<int>(engine::Control::State::NORMAL) | static_cast<int>(engine::Control::State::HIGH_LIGHTED) |
    static_cast<int>(engine::Control::State::DISABLED));

bool is(int event, engine::Control::EventType type)
{
    return event == static_cast<int>(type);
}

void showValue(engine::Label* label, int value)
{
    if (label != nullptr) {
        label->setString(std::to_string(value));
    }
}

} // namespace

QOXUnitCollectionDetailLayer* QOXUnitCollectionDetailLayer::createFromCcbi(const std::string& path)
{
    QOXUnitCollectionDetailLayerLoader* loader = QOXUnitCollectionDetailLayerLoader::create();
    // The paging buttons are MenuItemAnimationImage items, so the reader needs this loader besides
    // the one for the card itself.
    MenuItemAnimationImageLoader* itemLoader = MenuItemAnimationImageLoader::create();
    if (loader == nullptr || itemLoader == nullptr) {
        return nullptr;
    }
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, loader},
        {kMenuItemLoaderName, itemLoader},
    };
    // The reader logs a path that is empty, missing or unreadable.
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(path, loaders, nullptr, engine::Size::ZERO);
    auto* card = dynamic_cast<QOXUnitCollectionDetailLayer*>(root);
    // A null root means that reading failed; only a root that was built but has the wrong type
    // gets the log line here.
    if (card == nullptr && root != nullptr) {
        engine::Log::error(kTag, "the root of " + path + " is of another class");
    }
    return card;
}

QOXUnitCollectionDetailLayer::~QOXUnitCollectionDetailLayer() = default;

bool QOXUnitCollectionDetailLayer::init()
{
    return QOXUnitDetailLayer::init();
}

void QOXUnitCollectionDetailLayer::onEnter()
{
    QOXUnitDetailLayer::onEnter();
    initSubLayers();
    listenForClaimedTouches();
}

void QOXUnitCollectionDetailLayer::onExit()
{
    CCBCustomLayer::onExit();
    stopListeningForTouches();
}

void QOXUnitCollectionDetailLayer::initSubLayers()
{
    // The picture and motion buttons are not in this list because updateFeatureButton tags them on
    // each fill. A button the layout lacks is skipped.
    const std::vector<std::pair<engine::Node*, int>> tags = {
        {_closeButton.get(), kTagClose},
        {_dispButton.get(), kTagDisp},
        {_nextUnitButton.get(), kTagNextUnit},
        {_prevUnitButton.get(), kTagPrevUnit},
    };
    for (const auto& [node, tag] : tags) {
        if (node != nullptr) {
            node->setTag(tag);
        }
    }
}

bool QOXUnitCollectionDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The base class gets the first try at the name, so the tables below are needed only for
    // members this card adds.
    if (bindDetailMember(memberName, node)) {
        return true;
    }
    // Each table maps a layout name to the address of the member that is to hold the node. A new
    // node in the layout needs an entry in the table of its type as well as a member.
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"UnitLevelMax", &_unitLevelMax},
        {"UnitHpMax", &_unitHpMax},
        {"UnitAtkMax", &_unitAtkMax},
        {"UnitDefMax", &_unitDefMax},
        {"UnitReMax", &_unitReMax},
        {"UnitSpdMax", &_unitSpdMax},
        {"UnitLevelMaxThr", &_unitLevelMaxThr},
        {"UnitHpMaxThr", &_unitHpMaxThr},
        {"UnitAtkMaxThr", &_unitAtkMaxThr},
        {"UnitDefMaxThr", &_unitDefMaxThr},
        {"UnitReMaxThr", &_unitReMaxThr},
        {"UnitSpdMaxThr", &_unitSpdMaxThr},
        {"UnitDesc", &_unitDesc},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"CloseButton", &_closeButton},
        {"DispButton", &_dispButton},
        {"PictureButton", &_pictureButton},
        {"MotionButton", &_motionButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Menu>*> menus = {
        {"UnderMenu", &_underMenu},
    };
    const std::map<std::string, engine::RefPtr<MenuItemAnimationImage>*> items = {
        {"NextUnitButton", &_nextUnitButton},
        {"PrevUnitButton", &_prevUnitButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"ButtonNode", &_buttonNode},
        {"ParamNode", &_paramNode},
    };
    return MemberBinding::bindListed(memberName, node, kTag, labels, buttons, menus, items, nodes);
}

engine::MenuItemHandler QOXUnitCollectionDetailLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfMenu") {
        // An empty handler means the selector is not one of this card's; only the exact name on
        // this target is connected.
        return {};
    }
    return [this](engine::Ref* sender) { actionOfMenu(sender); };
}

engine::ControlHandler QOXUnitCollectionDetailLayer::onResolveControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfButton") {
        // Same rule as for menu items, but a control also passes the event, which actionOfButton
        // needs to tell a press from a release.
        return {};
    }
    return [this](engine::Ref* sender, int event) { actionOfButton(sender, event); };
}

bool QOXUnitCollectionDetailLayer::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    engine::Node* centre = getCenterNode();
    if (touch == nullptr || centre == nullptr) {
        return false;
    }
    // A bounding box is given in the space of the node's parent, so the touch is converted to the
    // centre node's space to be compared with areas placed directly under that node.
    const engine::Vec2 point = centre->convertToNodeSpace(touch->getLocation());
    for (engine::Node* area :
         {static_cast<engine::Node*>(getBackGround()), static_cast<engine::Node*>(_nextUnitButton.get()),
          static_cast<engine::Node*>(_prevUnitButton.get())}) {
        if (area != nullptr && area->getBoundingBox().containsPoint(point)) {
            // Claims touches on the card's background and on the two paging buttons, which are
            // tested on their own because they may reach past the background. Touches elsewhere
            // are not claimed by this card.
            return true;
        }
    }
    return false;
}

// ---- filling ----------------------------------------------------------------------------------

void QOXUnitCollectionDetailLayer::update(QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    // Kept for the whole fill and after it: the caller's reference may be the last.
    _shownUnit = unit;
    // Null for a plain unit. The two feature buttons then keep their state, and isReleased answers
    // false for both features.
    _collectionUnit = dynamic_cast<QOXCollectionUnit*>(unit);

    updateBase(unit);
    updateCommands(getCommadsForDetail(unit));
    // The skill level is the fixed constant, not a level taken from the unit.
    updateSkill(getSkillForDetail(unit), kShownSkillLevel);

    updatePictureButton(_collectionUnit.get());
    updateMotionButton(_collectionUnit.get());

    updateLimitBreak(unit);
    updateLabel(getUnitSex(), getSexText(unit->getMaster().sex));
    updateValues(unit);
    // Played at the end of the fill, so a host that wants another timeline can start it as soon as
    // update returns.
    playTimeline(getTimelineName(unit));
}

void QOXUnitCollectionDetailLayer::updateValues(const QOXUnit* unit)
{
    const QOXUnit::Master& master = unit->getMaster();
    // Each label is paired with its master value; the second half holds the values of the Thr
    // labels. Labels missing from the layout are null here and showValue passes over them.
    const std::vector<std::pair<engine::Label*, int>> values = {
        {_unitLevelMax.get(), master.lv_max},        {_unitHpMax.get(), master.hp_max},
        {_unitAtkMax.get(), master.atk_max},         {_unitDefMax.get(), master.def_max},
        {_unitReMax.get(), master.re_max},           {_unitSpdMax.get(), master.spd_max},
        {_unitLevelMaxThr.get(), master.lv_max_thr}, {_unitHpMaxThr.get(), master.hp_max_thr},
        {_unitAtkMaxThr.get(), master.atk_max_thr},  {_unitDefMaxThr.get(), master.def_max_thr},
        {_unitReMaxThr.get(), master.re_max_thr},    {_unitSpdMaxThr.get(), master.spd_max_thr},
    };
    for (const auto& [label, value] : values) {
        showValue(label, value);
    }
    if (_unitDesc) {
        _unitDesc->setString(master.description);
    }
}

std::string QOXUnitCollectionDetailLayer::getTimelineName(const QOXUnit* unit)
{
    // A null unit gets the default timeline, which lets exchangeButtonAndParam call this before
    // the card was ever filled.
    return unit != nullptr && unit->isLimitBreak() ? kLimitBreakTimeline : kDefaultTimeline;
}

void QOXUnitCollectionDetailLayer::updatePictureButton(QOXCollectionUnit* unit)
{
    if (!_pictureButton || unit == nullptr) {
        return;
    }
    // Having a picture and being allowed to see it are separate. With pic_id 0 the button is
    // hidden; with pic_id 7 and status 1 it shows the locked look; with pic_id 7 and status 0 it
    // shows the released one.
    updateFeatureButton(_pictureButton.get(), kTagPicture, unit->getMaster().pic_id >= 1,
                        isReleased(unit, &QOXCollectionUnit::getPictureUsableStatus), kPicturePicture,
                        kLockedPicturePicture);
}

void QOXUnitCollectionDetailLayer::updateMotionButton(QOXCollectionUnit* unit)
{
    if (!_motionButton || unit == nullptr) {
        return;
    }
    // A material unit has no motions to play.
    updateFeatureButton(_motionButton.get(), kTagMotion, unit->getMaster().mate_type == 0,
                        isReleased(unit, &QOXCollectionUnit::getMotionUsableStatus), kMotionPicture,
                        kLockedMotionPicture);
}

void QOXUnitCollectionDetailLayer::updateFeatureButton(engine::ControlButton* button, int tag, bool available,
                                                       bool released, const char* releasedPicture,
                                                       const char* lockedPicture)
{
    // Set on each fill, even for a button about to be hidden, because actionOfButton acts on this
    // tag alone.
    button->setTag(tag);
    button->setVisible(available);
    // A locked button stays visible and is not disabled here, since pressing it is what brings up
    // the hint.
    if (available) {
        KWControlButton::setBackgroundSpriteForStates(button, released ? releasedPicture : lockedPicture,
                                                      kAllButtonStates);
    }
}

// Takes the status getter as a member pointer, so picture and motion share one test. Any status
// other than kLocked counts as released: 0 and 2 pass, 1 does not, and a null unit does not.
bool QOXUnitCollectionDetailLayer::isReleased(const QOXCollectionUnit* unit, int (QOXCollectionUnit::*status)() const)
{
    return unit != nullptr && (unit->*status)() != QOXCollectionUnit::kLocked;
}

// ---- buttons ----------------------------------------------------------------------------------

void QOXUnitCollectionDetailLayer::actionOfButton(engine::Ref* sender, int event)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    const bool upInside = is(event, engine::Control::EventType::TOUCH_UP_INSIDE);
    switch (button->getTag()) {
    case kTagClose:
        if (upInside) {
            actionOfButtonForDelayed(button, kActionDelay);
        }
        break;
    case kTagDisp:
        exchangeButtonAndParam();
        break;
    case kTagPicture:
    case kTagMotion: {
        // Read from the unit at each event rather than from the button's look, so the decision
        // follows the current status.
        const bool released = isReleased(_collectionUnit.get(), button->getTag() == kTagPicture
                                                                    ? &QOXCollectionUnit::getPictureUsableStatus
                                                                    : &QOXCollectionUnit::getMotionUsableStatus);
        if (!released) {
            // A locked button passes on each event, because the hint needs both the press and its
            // end. A released one reacts only to a release inside it.
            actionOfImpossibleButton(button, event);
        } else if (upInside) {
            actionOfButtonForDelayed(button, kActionDelay);
        }
        break;
    }
    default:
        break;
    }
}

void QOXUnitCollectionDetailLayer::actionOfButtonForDelayed(engine::ControlButton* button, float delay)
{
    // One pending request blocks the others, whichever button they come from. If close is tapped
    // and then picture before the delay ends, only the close goes out.
    if (button == nullptr || getActionByTag(kTagDelayedAction) != nullptr) {
        return;
    }
    engine::CallFunc* request = nullptr;
    switch (button->getTag()) {
    case kTagClose:
        request = engine::CallFunc::create([this] { close(); });
        break;
    case kTagPicture:
        request = engine::CallFunc::create([this] { showPicture(); });
        break;
    case kTagMotion:
        request = engine::CallFunc::create([this] { playMotion(); });
        break;
    default:
        // Any other tag has no request, and leaving here keeps a null action out of the sequence.
        return;
    }
    engine::Action* delayed = engine::Sequence::create(engine::DelayTime::create(delay), request);
    // The tag goes on the whole sequence, which is what the check at the top looks for. Once the
    // sequence has finished, taps are accepted again.
    delayed->setTag(kTagDelayedAction);
    runAction(delayed);
}

void QOXUnitCollectionDetailLayer::actionOfImpossibleButton(engine::ControlButton* button, int event)
{
    if (button == nullptr || (button->getTag() != kTagPicture && button->getTag() != kTagMotion)) {
        return;
    }
    using Type = engine::Control::EventType;
    // The hint and the click sound come on the press itself, not on the release, so the hint can
    // stay up while the finger is down.
    if (is(event, Type::TOUCH_DOWN)) {
        QOXPageLayer::playSEClick();
        showHintOfReleasingFunction(button);
        return;
    }
    // These are the ways a press can end: released inside or outside, dragged off, or cancelled.
    // Leaving one out would let the hint stay on screen after that ending.
    for (Type letGo : {Type::TOUCH_UP_INSIDE, Type::TOUCH_UP_OUTSIDE, Type::DRAG_EXIT, Type::TOUCH_CANCEL}) {
        if (is(event, letGo)) {
            hideHintOfReleasingFunction(button);
            return;
        }
    }
}

void QOXUnitCollectionDetailLayer::showHintOfReleasingFunction(engine::ControlButton* button)
{
    engine::Node* parent = button != nullptr ? button->getParent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    engine::Sprite* hint = engine::Sprite::create(kHintPicture);
    if (hint == nullptr) {
        return;
    }
    // hideHintOfReleasingFunction finds the hint by this tag, as no member keeps it.
    hint->setTag(kTagHint);
    // Left of the button, reaching back over its left part, level with its middle.
    const engine::Rect box = button->getBoundingBox();
    // For a button box at x 200, y 40, 100 wide and 60 high, and a hint 80 wide, the position is x
    // 200 - 50 - 40 = 110 plus the overlap, and y 40 + 30 = 70.
    hint->setPosition(
        engine::Vec2(box.origin.x - box.size.width / 2.0f - hint->getContentSize().width / 2.0f + kHintOverlap,
                     box.origin.y + box.size.height / 2.0f));
    // Added beside the button rather than under it, so the position must be in the parent's space,
    // which is also the space of the bounding box.
    parent->addChild(hint);
}

void QOXUnitCollectionDetailLayer::hideHintOfReleasingFunction(engine::ControlButton* button)
{
    engine::Node* parent = button != nullptr ? button->getParent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    for (engine::Node* child : parent->getChildren()) {
        // Each hint under this parent is faded, not just the latest, so quick repeated presses
        // leave none behind.
        if (child->getTag() == kTagHint) {
            // The hint removes itself when the fade is over. The loop only starts actions, so the
            // list of children does not change while it is being walked.
            child->runAction(
                engine::Sequence::create(engine::FadeTo::create(kHintFadeSeconds, 0), engine::RemoveSelf::create()));
        }
    }
}

void QOXUnitCollectionDetailLayer::exchangeButtonAndParam()
{
    if (!_buttonNode || !_paramNode) {
        return;
    }
    // The button node alone decides, and both nodes get the same value, so they show and hide
    // together even if they started out different. When both are visible, a call hides both and
    // leaves the timeline alone.
    const bool show = !_buttonNode->isVisible();
    if (show) {
        // The unit on show, of whatever kind: a card showing a plain unit replays its timeline too.
        playTimeline(getTimelineName(_shownUnit.get()));
    }
    _buttonNode->setVisible(show);
    _paramNode->setVisible(show);
}

void QOXUnitCollectionDetailLayer::actionOfMenu(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    // The tags come from initSubLayers, so the paging items do nothing until the card has entered
    // the stage.
    switch (item->getTag()) {
    case kTagNextUnit:
        // The step is a signed distance: 1 asks for the following unit and -1 for the one before.
        // The card does not change its unit here; new content arrives through update.
        changeUnit(1);
        break;
    case kTagPrevUnit:
        changeUnit(-1);
        break;
    default:
        break;
    }
}

// ---- requests ---------------------------------------------------------------------------------

void QOXUnitCollectionDetailLayer::close()
{
    // The observer can be gone by the time a delayed request fires, since the host clears it in
    // its destructor. The request is then dropped without effect, as in the other three below.
    if (_observer != nullptr) {
        _observer->close(this);
    }
}

void QOXUnitCollectionDetailLayer::showPicture()
{
    if (_observer != nullptr) {
        _observer->showPicture(this);
    }
}

void QOXUnitCollectionDetailLayer::playMotion()
{
    if (_observer != nullptr) {
        // Answering this can take the card off the stage, because the host dismisses its modal
        // layer, so no member is used after the call.
        _observer->playMotion(this);
    }
}

void QOXUnitCollectionDetailLayer::changeUnit(int step)
{
    if (_observer != nullptr) {
        _observer->changeUnit(this, step);
    }
}
