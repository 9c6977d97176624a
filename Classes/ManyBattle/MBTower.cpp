/*
 * Shows the floors through a table layer that asks this node for the row count, the sizes and the
 * cells, and drives an opening show as a state machine stepped by a scheduled callback. Setup
 * stores the data and the observer, reloads the table and then starts or skips the show. Floors
 * are looked up only among the cells in use, so the code scrolls to a floor before it searches for
 * it. The open-animation state is shared with the cell code, which leaves the arrow and the loop
 * animations alone while the show runs. When the show ends or is skipped, one clean-up scrolls to
 * the right floor, starts its animations and stops the callback.
 */
#include "ManyBattle/MBTower.h"

#include "Core/Layout/KWCCBuilder.h"
#include "Core/Widget/QOXTableLayer.h"
#include "ManyBattle/MBFloor.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/MBFriendsData.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace {

constexpr const char* kStartTimeline = "start";

// The arrow nudges right and back, then the other way round, then rests.
constexpr float kCursorNudge = 10.0f;
constexpr float kCursorNudgeSeconds = 0.2f;
constexpr float kCursorRestSeconds = 1.0f;
constexpr float kEaseRate = 2.0f;
constexpr float kCursorOffsetX = -270.0f;
constexpr float kCursorOffsetY = 30.0f;

// The locked text starts 20 below the floor's middle and rises 40, so it ends 20 above it; with
// the fade it lives 0.7 seconds.
constexpr float kLockedTextDrop = 20.0f;
constexpr float kLockedTextRise = 40.0f;
constexpr float kLockedTextRiseSeconds = 0.5f;
constexpr float kLockedTextFadeSeconds = 0.2f;

// Texts are drawn for a 640-point-wide design.
float fontSize(float designSize)
{
    // A design size of 30 stays 30 at a width of 640 and becomes 45 at 960.
    return designSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

bool isClearedBattleFloor(const MBFloorData* floor)
{
    return floor != nullptr && floor->getType() == MBFloorData::Enemy && floor->isCleared();
}

} // namespace

MBTower::MBTower() = default;

MBTower::~MBTower()
{
    _floorObserver = nullptr;
    // The table layer may outlive the tower for a moment (a running action holds it).
    if (auto* layer = dynamic_cast<QOXTableLayer*>(getChildByTag(kTagTableLayer))) {
        layer->setObserver(nullptr);
    }
}

bool MBTower::init()
{
    return engine::Node::init();
}

void MBTower::onEnter()
{
    engine::Node::onEnter();
    // The table layer has just made a fresh table, filled from the top: turn it round and fill it.
    configureTable();
    if (auto* layer = dynamic_cast<QOXTableLayer*>(getChildByTag(kTagTableLayer))) {
        layer->reload();
    }
}

// Only stores the data; the table shows the change after a reload, which setup does itself.
void MBTower::setFloorsData(MBFloorsData* floors)
{
    _floorsData = floors;
}

void MBTower::setFriendsData(MBFriendsData* friends)
{
    _friendsData = friends;
}

void MBTower::setup(MBFloorsData* floors, MBFriendsData* friends, MBFloorObserver* observer, bool needOpenAnimation)
{
    // Data and observers must be in place before the reload: the reload asks this node for counts,
    // sizes and cells, and a newly made floor is handed the floor observer at that moment.
    setFloorsData(floors);
    setFriendsData(friends);
    _floorObserver = observer;
    QOXTableLayer* layer = getOrCreateTableLayer();
    if (layer != nullptr) {
        layer->setObserver(this);
        layer->reload();
    }
    // Runs after the reload because the show and the clean-up look for floors in the table's
    // cells. On the first setup the state is still kOpenIdle during the reload, which counts as
    // running, so the cells start no animations of their own.
    runOpenAnimation(needOpenAnimation);
}

QOXTableLayer* MBTower::getOrCreateTableLayer()
{
    // An existing layer is returned as it is; its size is not adjusted to a tower whose size has
    // changed since.
    if (auto* layer = dynamic_cast<QOXTableLayer*>(getChildByTag(kTagTableLayer))) {
        return layer;
    }
    QOXTableLayer* layer = QOXTableLayer::create();
    if (layer == nullptr) {
        return nullptr;
    }
    // Size and tag are set before the layer is added, because adding it to a running tower already
    // makes the table.
    layer->setContentSize(getContentSize());
    layer->setTag(kTagTableLayer);
    addChild(layer);
    // On a running tower the layer has made its table while being added.
    configureTable();
    return layer;
}

engine::TableView* MBTower::getTableView() const
{
    // Looked up by tag on each call instead of kept in a member, so there is no pointer to go
    // stale when the layer makes a new table.
    auto* layer = dynamic_cast<QOXTableLayer*>(getChildByTag(kTagTableLayer));
    return layer != nullptr ? layer->getTable() : nullptr;
}

// Called both after adding the layer and on entering, since the table can come into being at
// either moment. It does not refill the table; the callers reload it afterwards.
void MBTower::configureTable()
{
    engine::TableView* table = getTableView();
    if (table == nullptr) {
        return;
    }
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BOTTOM_UP);
    table->setBounceable(false);
}

// ---- the table's questions ------------------------------------------------------------------------

ssize_t MBTower::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    // Row index and floor index are the same, with row 0 the lowest because of the bottom-up fill
    // order.
    return _floorsData ? _floorsData->getFloorNum() : 0;
}

engine::Size MBTower::tableCellSizeAtIndex(QOXTableLayer* /*layer*/, ssize_t idx)
{
    MBFloorData* floor = _floorsData ? _floorsData->getFloor(static_cast<int>(idx)) : nullptr;
    // A row without floor data takes no height, which also keeps it out of the sums in scrollTo.
    return floor != nullptr ? floor->getFloorSize() : engine::Size::ZERO;
}

engine::TableViewCell* MBTower::tableCellAtIndex(QOXTableLayer* layer, ssize_t idx)
{
    engine::TableView* table = layer != nullptr ? layer->getTable() : nullptr;
    // Reuses a cell that has scrolled out of view when there is one. Such a cell still holds the
    // floor node of its earlier row, so everything that depends on the row is set again below.
    engine::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
    }
    // Higher floors draw over lower ones, so a floor's decoration may reach into the next.
    cell->setLocalZOrder(static_cast<int>(idx));

    // A reused cell already has its floor node under kTagFloor; a second one is never added.
    MBFloor* floor = floorOfCell(cell);
    if (floor == nullptr) {
        floor = MBFloor::create();
        if (floor == nullptr) {
            return cell;
        }
        floor->setObserver(_floorObserver);
        floor->setTag(kTagFloor);
        cell->addChild(floor);
    }
    // Centres the floor in the layer: x is 320 for a width of 640.
    floor->setPositionX((layer != nullptr ? layer->getContentSize().width : getContentSize().width) / 2.0f);

    MBFloorData* floorData = _floorsData ? _floorsData->getFloor(static_cast<int>(idx)) : nullptr;
    // Friends are looked up by floor id, not by row, and stay null when either the friends data or
    // the floor data is absent.
    MBFriendsData* friends =
        (_friendsData && floorData != nullptr) ? _friendsData->getFriendsByFloorID(floorData->getFloorID()) : nullptr;
    floor->setup(floorData, friends);

    // While the opening show runs it decides what moves; the clean-up starts the current floor.
    if (!isRunningOpenAnimation() && floorData != nullptr) {
        // Reading the current index needs no check of its own: floor data can only be non-null
        // when the floors data is set. The arrow goes on the current floor only while that floor
        // is open and not yet cleared.
        if (static_cast<int>(idx) == _floorsData->getCurrentFloorIndex() && !floorData->isCleared() &&
            !floorData->isLocked()) {
            startCursolLoopAnimation(floor);
        }
        if (floorData->getType() == MBFloorData::Enemy) {
            floor->runLoopAnimation();
        }
    }
    return cell;
}

// ---- scrolling ------------------------------------------------------------------------------------

engine::Vec2 MBTower::getScrollOffset() const
{
    engine::TableView* table = getTableView();
    return table != nullptr ? table->getContentOffset() : engine::Vec2::ZERO;
}

float MBTower::getTowerHeight() const
{
    engine::TableView* table = getTableView();
    return table != nullptr ? table->getContentSize().height : 0.0f;
}

// Adds up the heights below the floor, takes its middle and turns that into a container offset.
// With floors 100 high, index 2 and a tower 300 high, the middle is 200 + 50 = 250; for a maximum
// offset of 0 the wanted offset is 0 - 250 + 150 = -100. Heights are summed row by row because
// floors may differ in size.
void MBTower::scrollTo(int index, float duration)
{
    engine::TableView* table = getTableView();
    if (table == nullptr || !_floorsData) {
        return;
    }
    auto* layer = dynamic_cast<QOXTableLayer*>(getChildByTag(kTagTableLayer));
    float below = 0.0f;
    for (int i = 0; i < index; ++i) {
        below += tableCellSizeAtIndex(layer, i).height;
    }
    const float middle = below + tableCellSizeAtIndex(layer, index).height / 2.0f;
    const float wanted = table->maxContainerOffset().y - middle + getContentSize().height / 2.0f;
    // Kept inside the offsets (a tower lower than its view rests on the view's bottom edge).
    const engine::Vec2 offset(table->getContentOffset().x,
                              table->clampOffset(engine::Vec2(table->getContentOffset().x, wanted)).y);
    // A duration of 0 jumps at once, which the opening show needs because it searches for the
    // floor's cell straight after the call.
    if (duration > 0.0f) {
        table->setContentOffsetInDuration(offset, duration);
    } else {
        table->setContentOffset(offset, false);
    }
}

void MBTower::scrollToCurrentFloor(float duration)
{
    if (_floorsData) {
        scrollTo(_floorsData->getCurrentFloorIndex(), duration);
    }
}

void MBTower::scrollToLastClearFloor(float duration)
{
    if (_floorsData) {
        scrollTo(_floorsData->getLastClearFloorIndex(), duration);
    }
}

void MBTower::scrollToSelectedFloor(float duration)
{
    if (_floorsData) {
        scrollTo(_floorsData->getSelectedFloorIndex(), duration);
    }
}

// ---- finding floors -------------------------------------------------------------------------------

MBFloor* MBTower::floorOfCell(engine::TableViewCell* cell)
{
    // The cast gives null for a cell that has no floor yet, such as one whose floor could not be
    // made.
    return cell != nullptr ? dynamic_cast<MBFloor*>(cell->getChildByTag(kTagFloor)) : nullptr;
}

engine::TableViewCell* MBTower::cellOfFloor(MBFloor* floor)
{
    return floor != nullptr ? dynamic_cast<engine::TableViewCell*>(floor->getParent()) : nullptr;
}

// Matches the floor number, not the row index. A floor that exists in the data but is scrolled out
// of view has no cell in use and gives null, so callers have to scroll there first and handle
// null.
MBFloor* MBTower::findFloor(int number) const
{
    engine::TableView* table = getTableView();
    if (table == nullptr) {
        return nullptr;
    }
    for (engine::TableViewCell* cell : table->getCellsInUse()) {
        MBFloor* floor = floorOfCell(cell);
        if (floor != nullptr && floor->getFloorData() != nullptr && floor->getFloorData()->getFloorNumber() == number) {
            return floor;
        }
    }
    return nullptr;
}

MBFloor* MBTower::findCurrentFloor() const
{
    // Takes the number from the data and then searches the cells, so null means either no current
    // floor or one that is not on show.
    MBFloorData* floor = _floorsData ? _floorsData->getCurrentFloor() : nullptr;
    return floor != nullptr ? findFloor(floor->getFloorNumber()) : nullptr;
}

MBFloor* MBTower::findLastClearFloor() const
{
    MBFloorData* floor = _floorsData ? _floorsData->getLastClearFloor() : nullptr;
    return floor != nullptr ? findFloor(floor->getFloorNumber()) : nullptr;
}

// ---- marks on floors ------------------------------------------------------------------------------

void MBTower::startLockedAnimation(int number)
{
    MBFloor* floor = findFloor(number);
    if (floor == nullptr) {
        return;
    }
    engine::Label* text = engine::Label::createWithTTF(kLockedText, kFont, fontSize(30.0f));
    if (text == nullptr) {
        return;
    }
    const engine::Size& size = floor->getContentSize();
    text->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f - kLockedTextDrop));
    // The text is a child of the floor, so it moves with the floor when the table scrolls. It has
    // no tag, and a second call adds another text next to one still rising.
    floor->addChild(text);
    // The steps run one after the other; RemoveSelf comes last so that the label is gone once it
    // has faded.
    text->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(kLockedTextRiseSeconds, engine::Vec2(0.0f, kLockedTextRise)),
                                kEaseRate),
        engine::FadeOut::create(kLockedTextFadeSeconds), engine::RemoveSelf::create()));
}

void MBTower::startCursolLoopAnimation(MBFloor* floor)
{
    if (floor == nullptr) {
        return;
    }
    // Removing the old arrow first keeps at most one per floor. This matters because both the cell
    // code and the clean-up after the show can start it for the same floor.
    floor->removeChildByTag(kTagCursor);
    engine::Sprite* arrow = engine::Sprite::create(kCursorPicture);
    if (arrow == nullptr) {
        return;
    }
    arrow->setTag(kTagCursor);
    const engine::Size& size = floor->getContentSize();
    // Offsets count from the floor's middle: on a floor 640 wide the arrow sits at x = 320 - 270 =
    // 50.
    arrow->setPosition(engine::Vec2(size.width / 2.0f + kCursorOffsetX, size.height / 2.0f + kCursorOffsetY));
    floor->addChild(arrow);
    // The two moves cancel out, 10 right and 10 left, and so do those of the reversed sequence, so
    // the arrow does not drift however often it repeats. One round takes 4 × 0.2 + 1.0 = 1.8
    // seconds.
    engine::Sequence* nudge = engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(kCursorNudgeSeconds, engine::Vec2(kCursorNudge, 0.0f)),
                                kEaseRate),
        engine::EaseIn::create(engine::MoveBy::create(kCursorNudgeSeconds, engine::Vec2(-kCursorNudge, 0.0f)),
                               kEaseRate));
    // Without this check the call to reverse below would go through a null pointer; the arrow then
    // simply stands still.
    if (nudge == nullptr) {
        return;
    }
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(nudge, nudge->reverse(), engine::DelayTime::create(kCursorRestSeconds))));
}

void MBTower::stopCursolLoopAnimation(MBFloor* floor)
{
    if (floor != nullptr) {
        floor->removeChildByTag(kTagCursor);
    }
}

void MBTower::startCurrentLoopAnimation()
{
    MBFloor* floor = findCurrentFloor();
    if (floor != nullptr && floor->getFloorData() != nullptr && !floor->getFloorData()->isCleared()) {
        startCursolLoopAnimation(floor);
    }
}

void MBTower::runFirework(MBFloor* floor)
{
    engine::TableView* table = getTableView();
    engine::TableViewCell* cell = cellOfFloor(floor);
    // A null floor also ends here, since it has no cell; the floor's size is read below without
    // another check.
    if (table == nullptr || cell == nullptr || cell->getParent() == nullptr) {
        return;
    }
    engine::Node* firework = KWCCBuilder::setCcNode(kFireworkFile);
    if (firework == nullptr) {
        return;
    }
    // The position below is meant for the firework's middle, so the anchor is centred and made to
    // count even if the layout file says to ignore it.
    firework->setTag(kTagFirework);
    firework->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    firework->setIgnoreAnchorPointForPosition(false);
    firework->setPosition(cell->getPosition() + engine::Vec2(table->getContentSize().width / 2.0f,
                                                             floor->getContentSize().height / 2.0f));
    // Added beside the cells rather than inside one, so it is not tied to a cell that may be
    // reused. Cells use their row index as z order, so 1000 keeps the firework above rows 0 to
    // 999.
    cell->getParent()->addChild(firework, kFireworkZOrder);
    if (engine::AnimationManager* manager = engine::AnimationManager::getFromNode(firework)) {
        manager->runAnimationsForSequenceNamed(kStartTimeline);
    }
}

// ---- the opening show -----------------------------------------------------------------------------

void MBTower::runOpenAnimation(bool flag)
{
    // Skipping the show sets the finished state before the clean-up, so that cells made while it
    // scrolls may start their own animations. The clean-up also stops a show that was still
    // scheduled.
    if (!flag) {
        _openAnimationState = kOpenFinished;
        cleanupAfterOpenAnimationEnd(false);
        return;
    }
    MBFloor* current = findCurrentFloor();
    // A current floor that is itself cleared is taken to mean there is nothing left to climb to:
    // the fireworks play there and the climb is left out.
    const bool allCleared = current != nullptr && current->getFloorData() != nullptr &&
                            current->getFloorData()->isCleared();
    _openAnimationState = allCleared ? kOpenCurrentFirework : kOpenLastClearFirework;
    schedule([this](float dt) { updateOpenAnimation(dt); }, kOpenAnimationKey);
    // Runs the first step at once instead of waiting for the next scheduled call, so the view has
    // already jumped to the right floor.
    updateOpenAnimation(0.0f);
}

// Does one step of the show per call. The usual path is fireworks on the last cleared floor,
// waiting for its clear animation, the climb, the current floor's opening, waiting for that, and
// finished. Each branch picks the next state, and a floor that cannot be found moves the show on
// instead of holding it up.
void MBTower::updateOpenAnimation(float dt)
{
    // The call that uses up the delay still returns; the next one goes on. With 0.7 left and calls
    // 0.5 apart, the delay becomes 0.2, then -0.3, and the third call takes the step.
    if (_delay > 0.0f) {
        _delay -= dt;
        return;
    }
    switch (_openAnimationState) {
    case kOpenIdle:
        _openAnimationState = kOpenFinished;
        break;
    case kOpenLastClearFirework: {
        // The jump has to come before the search, which sees only floors with a cell in use.
        scrollToLastClearFloor(0.0f);
        MBFloor* floor = findLastClearFloor();
        if (floor != nullptr && isClearedBattleFloor(floor->getFloorData())) {
            runFirework(floor);
            floor->runClearAnimation();
            _openAnimationState = kOpenWaitLastClear;
        } else {
            // When the last cleared floor is not a battle floor, or there is none, both the
            // fireworks and the climb are left out.
            _openAnimationState = kOpenCurrentFloor;
        }
        break;
    }
    case kOpenWaitLastClear: {
        MBFloor* floor = findLastClearFloor();
        // Checked again on each call until the animation is over. A floor that has lost its cell
        // counts as done, so the show cannot hang here.
        if (floor == nullptr || !floor->isRunningClearAnimation()) {
            _openAnimationState = kOpenClimb;
        }
        break;
    }
    case kOpenCurrentFirework: {
        scrollToCurrentFloor(0.0f);
        MBFloor* floor = findCurrentFloor();
        if (floor != nullptr && floor->getFloorData() != nullptr) {
            runFirework(floor);
            floor->runClearAnimation();
            _openAnimationState = kOpenWaitCurrentFirework;
        } else {
            _openAnimationState = kOpenFinished;
        }
        break;
    }
    case kOpenWaitCurrentFirework: {
        MBFloor* floor = findCurrentFloor();
        if (floor == nullptr || !floor->isRunningClearAnimation()) {
            _openAnimationState = kOpenFinished;
        }
        break;
    }
    case kOpenClimb:
        scrollToCurrentFloor(kClimbSeconds);
        // The delay matches the scroll time, so kOpenClimbing is not handled until the scroll has
        // had its 0.7 seconds.
        _delay = kClimbSeconds;
        _openAnimationState = kOpenClimbing;
        break;
    case kOpenClimbing:
        _openAnimationState = kOpenCurrentFloor;
        break;
    case kOpenCurrentFloor: {
        MBFloor* floor = findCurrentFloor();
        if (floor != nullptr) {
            floor->runOpenAnimation();
            _openAnimationState = kOpenWaitCurrentFloor;
        } else {
            // With no cell for the current floor its opening is dropped, and the clean-up scrolls
            // there instead.
            _openAnimationState = kOpenFinished;
        }
        break;
    }
    case kOpenWaitCurrentFloor: {
        MBFloor* floor = findCurrentFloor();
        if (floor == nullptr || !floor->isRunningOpenAnimation()) {
            _openAnimationState = kOpenFinished;
        }
        break;
    }
    // Reached with kOpenFinished, one call after that state was set. The clean-up stops the
    // schedule, so this runs once per show.
    default:
        cleanupAfterOpenAnimationEnd(true);
        break;
    }
}

void MBTower::cleanupAfterOpenAnimationEnd(bool toCurrent)
{
    // After a show the view rests on the current floor; when the show is skipped it goes to the
    // selected one, which may be another floor.
    if (toCurrent) {
        scrollToCurrentFloor(0.0f);
    } else {
        scrollToSelectedFloor(0.0f);
    }
    // Comes after the scroll because the current floor is only found while a cell shows it. If the
    // selected floor is too far away, nothing starts here and the cell code starts the animations
    // when the floor scrolls into view.
    startCurrentLoopAnimation();
    if (MBFloor* floor = findCurrentFloor()) {
        floor->runLoopAnimation();
    }
    // Without this the callback would go on and scroll back to the current floor on every call.
    unschedule(kOpenAnimationKey);
}
