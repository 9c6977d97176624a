/*
 * Draws one floor of the tower with its friends' icons and shows a friend's name while a finger
 * rests on an icon. setup stores the data, rebuilds the layout and then adds the icons; the order
 * matters because the rebuild removes every child. The touch handlers only record which friend is
 * under the finger, and the per-frame update turns that id into a plate shown or hidden. A tap
 * found by the floor's layout comes back through onTappedFloorCcb and reaches the observer only
 * while no plate is up.
 */
#include "ManyBattle/MBFloor.h"

#include "Core/MasterData/UnitMasterData.h"
#include "ManyBattle/MBFloorCcb.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorObserver.h"
#include "ManyBattle/MBFriendData.h"
#include "ManyBattle/MBFriendsData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <array>

namespace {

constexpr const char* kFolder = "ccbi/manyBattle/";
constexpr const char* kStartTimeline = "start";
constexpr const char* kLoopTimeline = "loop";

// Where the first four friends' icons sit on a floor, in the friends' order.
constexpr std::array<engine::Vec2, MBFloor::kMaxFriendIcons> kFriendIconPositions = {
    engine::Vec2(432.0f, 180.0f), engine::Vec2(496.0f, 180.0f), engine::Vec2(432.0f, 116.0f),
    engine::Vec2(496.0f, 116.0f)};
const engine::Vec2 kMoreFriendsPosition(530.0f, 86.0f);
constexpr float kClearLabelTopGap = 16.0f;
constexpr float kPlateX = 388.0f;
constexpr float kPlateRise = 32.0f;
const engine::Size kPlateSize(190.0f, 30.0f);
constexpr float kPlateTextX = 2.0f;

// Texts are drawn for a 640-point-wide design.
float fontSize(float designSize)
{
    // At a design width of 640 a size of 20 stays 20; at 768 it becomes 24.
    return designSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

} // namespace

MBFloor::MBFloor() = default;

MBFloor::~MBFloor()
{
    _observer = nullptr;
    _touchListener.remove(this);
}

bool MBFloor::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The table places the floor by its middle bottom.
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // A layer ignores its anchor when placed unless told otherwise, so without this the
    // middle-bottom anchor would not affect its position.
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void MBFloor::onEnter()
{
    engine::Layer::onEnter();
    scheduleUpdate();
    // The table under the floor scrolls with the same finger, so the floor only watches it.
    _touchListener.watch(this);
}

void MBFloor::onExit()
{
    unscheduleUpdate();
    _touchListener.remove(this);
    // Forgets the finger, since its end will not be heard once the listener is gone. A plate still
    // up at this point is taken down by the first update after the floor enters again.
    _touchedFriendId = 0;
    engine::Layer::onExit();
}


void MBFloor::update(float /*dt*/)
{
    // Friend ids start at 1 here, and 0 means no friend under the finger. Both calls run every
    // frame and do almost nothing when the plate already matches.
    if (_touchedFriendId >= 1) {
        showFriendDetail(_touchedFriendId);
    } else {
        hideFriendDetail();
    }
}

void MBFloor::setFloorData(MBFloorData* floor)
{
    _floorData = floor;
}

void MBFloor::setup(MBFloorData* floor, MBFriendsData* friends)
{
    setFloorData(floor);
    updateCcb();
    // Stored even when null: the old icons went with the rebuild above, so a floor without friends
    // ends up with none.
    _friendsData = friends;
    updateFriends();
}

std::string MBFloor::getCcbFileByType() const
{
    if (!_floorData) {
        return "";
    }
    const std::string folder = kFolder;
    switch (_floorData->getType()) {
    case MBFloorData::First:
        return folder + "MBFloorFirst.ccbi";
    case MBFloorData::Last:
        return folder + "MBFloorLast.ccbi";
    case MBFloorData::FreeSpace:
        return folder + "MBFloorFreeSpace.ccbi";
    case MBFloorData::Enemy:
        break;
    default:
        return "";
    }
    const bool last = _floorData->isLast();
    // Cleared is tested before locked, so a floor that is both shows as cleared. A last floor that
    // is locked and not cleared gives MBFloorLastLock.ccbi.
    if (_floorData->isCleared()) {
        return folder + (last ? "MBFloorLastClear.ccbi" : "MBFloorClear.ccbi");
    }
    if (_floorData->isLocked()) {
        return folder + (last ? "MBFloorLastLock.ccbi" : "MBFloorLock.ccbi");
    }
    return folder + (last ? "MBFloorLastEnemy.ccbi" : "MBFloorEnemy.ccbi");
}

void MBFloor::updateCcb()
{
    // Everything of the floor shown before goes, the arrow and a name plate too.
    removeAllChildren();
    // The plate has just been removed with the other children. A stale id would keep blocking
    // floor taps and stop the same friend's plate from being shown again.
    _shownFriendId = 0;
    // Dropped before the new layout is read, so after a failed read the timeline calls find no
    // layout and do nothing.
    _floorCcb.reset();
    MBFloorCcb* ccb = MBFloorCcb::createFromCcbi(getCcbFileByType());
    if (ccb == nullptr) {
        return;
    }
    ccb->setObserver(this);
    ccb->setup(_floorData.get());
    addChild(ccb);
    _floorCcb = ccb;
    // The anchor is a fraction of this size: at a width of 640 the floor is placed by the point
    // 320 from its left edge.
    setContentSize(ccb->getContentSize());
}

void MBFloor::updateFriends()
{
    if (!_friendsData || _friendsData->count() <= 0) {
        return;
    }
    const int count = _friendsData->count();
    // Six friends give four icons and the "etc" text; exactly four give the icons alone. The limit
    // also keeps the index inside the position table.
    for (int i = 0; i < count && i < kMaxFriendIcons; ++i) {
        addFriendIcon(_friendsData->getFriend(i), kFriendIconPositions[static_cast<std::size_t>(i)]);
    }
    if (count > kMaxFriendIcons) {
        engine::Label* more = engine::Label::createWithTTF(kMoreFriendsText, kFont, fontSize(20.0f));
        if (more != nullptr) {
            more->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            more->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::BOTTOM);
            more->enableShadow(engine::Color4B::BLACK, engine::Size(2.0f, -2.0f));
            more->setPosition(kMoreFriendsPosition);
            addChild(more);
        }
    }
}

void MBFloor::addFriendIcon(MBFriendData* friendData, const engine::Vec2& position)
{
    if (friendData == nullptr) {
        return;
    }
    UnitMasterData* masters = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    engine::Dictionary* record =
        masters != nullptr ? masters->getRecordByMasterId(static_cast<long>(friendData->getLeaderMCardID())) : nullptr;
    if (record == nullptr) {
        // A leader the local table does not know yet has no picture to show; its place stays empty.
        return;
    }
    QOXUnit* unit = QOXUnit::create(1);
    QOXUnitIcon* icon = QOXUnitIcon::createDependingOnObserver(this);
    if (unit == nullptr || icon == nullptr) {
        return;
    }
    unit->setMaster(record);
    unit->setHasStatus(true);
    icon->update(unit);
    // The tag is the link between icon and friend: getFriendIcon searches by it and friendIdAt
    // returns it. Tags are one number space for all children of the floor, shared with kTagCursor
    // and kTagFriendDetail.
    icon->setTag(friendData->getFriendDataID());
    icon->setPosition(position);
    icon->setOriginalScale(engine::Vec2(kFriendIconScale, kFriendIconScale));
    icon->setScale(kFriendIconScale);
    if (friendData->isAllCleared()) {
        engine::Label* clear = engine::Label::createWithTTF(kClearText, kFont, fontSize(26.0f));
        if (clear != nullptr) {
            clear->enableOutline(engine::Color4B::BLACK, 2);
            clear->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            clear->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
            const engine::Size& size = icon->getContentSize();
            // Measured in the icon's own unscaled space: on an icon of 100 by 100 the text is
            // centred at (50, 84).
            clear->setPosition(engine::Vec2(size.width / 2.0f, size.height - kClearLabelTopGap));
            icon->setCustomInfo(clear);
        }
    }
    addChild(icon);
}

// ---- timelines ------------------------------------------------------------------------------------

void MBFloor::playTimeline(const std::string& name)
{
    if (_floorCcb) {
        _floorCcb->playTimeline(name);
    }
}

bool MBFloor::isRunningTimeline(const std::string& name) const
{
    engine::AnimationManager* manager = _floorCcb ? _floorCcb->getCCBAnimationManager() : nullptr;
    // False without a layout, and false as soon as another timeline is the running one.
    return manager != nullptr && manager->getRunningSequenceName() == name;
}

void MBFloor::runClearAnimation()
{
    playTimeline(kStartTimeline);
}

void MBFloor::runOpenAnimation()
{
    playTimeline(kStartTimeline);
}

void MBFloor::runLoopAnimation()
{
    playTimeline(kLoopTimeline);
}

// Also true during the open show, because both play the same timeline; a caller has to remember
// which of the two it started.
bool MBFloor::isRunningClearAnimation() const
{
    return isRunningTimeline(kStartTimeline);
}

bool MBFloor::isRunningOpenAnimation() const
{
    return isRunningTimeline(kStartTimeline);
}

// ---- friends --------------------------------------------------------------------------------------

QOXUnitIcon* MBFloor::getFriendIcon(int friendId) const
{
    // The cast turns a child of another class with that tag, such as the name plate, into null.
    return dynamic_cast<QOXUnitIcon*>(getChildByTag(friendId));
}

MBFriendData* MBFloor::getFriendData(int friendId) const
{
    if (!_friendsData) {
        return nullptr;
    }
    // Searches all friends of the floor, including those past the fourth, who have no icon.
    for (const auto& friendData : _friendsData->getFriends()) {
        if (friendData && friendData->getFriendDataID() == friendId) {
            return friendData.get();
        }
    }
    return nullptr;
}

void MBFloor::showFriendDetail(int friendId)
{
    // update asks for the same friend on every frame of a held finger; this return keeps the plate
    // from being rebuilt each time.
    if (_shownFriendId == friendId) {
        return;
    }
    MBFriendData* friendData = getFriendData(friendId);
    QOXUnitIcon* icon = getFriendIcon(friendId);
    // Checked before the old plate is hidden, so a failed lookup leaves the current plate in
    // place.
    if (friendData == nullptr || icon == nullptr) {
        return;
    }
    // The old plate goes first because both use the same tag. Hiding also sets the shown id to 0,
    // so the new id can be stored only after this call.
    hideFriendDetail();
    engine::Layer* plate = engine::Layer::create();
    if (plate == nullptr) {
        return;
    }
    plate->setContentSize(kPlateSize);
    plate->setTag(kTagFriendDetail);
    // The plate's height follows the friend's row: an icon at 180 puts it at 212, one at 116 puts
    // it at 148.
    plate->setPosition(engine::Vec2(kPlateX, icon->getPositionY() + kPlateRise));
    // Added before the name so that the name is drawn over it. If the picture does not load, the
    // name still shows.
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kPlatePicture)) {
        frame->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        frame->setPreferredSize(kPlateSize);
        plate->addChild(frame);
    }
    if (engine::Label* name = engine::Label::createWithTTF(friendData->getUserName(), kFont, fontSize(16.0f))) {
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        name->setPosition(engine::Vec2(kPlateTextX, kPlateSize.height / 2.0f));
        plate->addChild(name);
    }
    addChild(plate);
    _shownFriendId = friendId;
}

void MBFloor::hideFriendDetail()
{
    if (isShowingFriendDetail()) {
        removeChildByTag(kTagFriendDetail);
    }
    _shownFriendId = 0;
}

// ---- touches --------------------------------------------------------------------------------------

int MBFloor::friendIdAt(const engine::Touch* touch) const
{
    if (touch == nullptr || !_friendsData) {
        return 0;
    }
    // An icon's bounding box is in the coordinates of its parent, this floor, so the touch is
    // brought there first. The box includes the icon's scale: a picture 100 wide answers over 55.
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    for (const auto& friendData : _friendsData->getFriends()) {
        if (!friendData) {
            continue;
        }
        QOXUnitIcon* icon = getFriendIcon(friendData->getFriendDataID());
        // Friends without an icon are passed over, and where boxes overlap the first in the
        // friends' order wins.
        if (icon != nullptr && icon->getBoundingBox().containsPoint(local)) {
            return icon->getTag();
        }
    }
    return 0;
}

bool MBFloor::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    _touchedFriendId = friendIdAt(touch);
    // Accepted even away from the icons, because a refused touch would send no moves and a finger
    // sliding onto an icon would go unnoticed.
    return true;
}

void MBFloor::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    // Sliding to another icon changes the id and so the plate; sliding off every icon gives 0 and
    // hides it.
    _touchedFriendId = friendIdAt(touch);
}

void MBFloor::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // The plate stays until the next update. A tap reported for the same lifted finger therefore
    // still finds it showing and is held back, whichever listener hears the end first.
    _touchedFriendId = 0;
}

void MBFloor::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    _touchedFriendId = 0;
}

void MBFloor::onTappedFloorCcb(MBFloorCcb* /*ccb*/)
{
    if (isShowingFriendDetail() || _observer == nullptr) {
        return;
    }
    _observer->onTappedFloor(_floorData.get());
}

QOXUnitIcon* MBFloor::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void MBFloor::tappedIcon(QOXUnitIcon* /*icon*/) {}
