#pragma once

#include "Core/Touch/NodeTouchListener.h"
#include "ManyBattle/MBFloorCcbObserver.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

class MBFloorCcb;
class MBFloorData;
class MBFloorObserver;
class MBFriendData;
class MBFriendsData;
class QOXUnitIcon;

namespace engine {
class Event;
class Touch;
} // namespace engine

// One cell's floor of the tower: the floor's layout, chosen by the floor's type and state, with up
// to four friends' leader icons on it. A finger resting on an icon shows that friend's name on a
// plate until it lifts; a tap on the floor goes to the observer unless a plate shows. The table
// reuses a floor node for other floors: each setup builds the layout and the icons again.
class MBFloor : public engine::Layer, public MBFloorCcbObserver, public QOXUnitIconObserver {
public:
    // The tower's cursor arrow and the friend name plate among the floor's children; friend icons
    // are tagged with their friend id.
    static constexpr int kTagCursor = 102;
    static constexpr int kTagFriendDetail = 1000;
    static constexpr int kMaxFriendIcons = 4;
    static constexpr float kFriendIconScale = 0.55f;
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kPlatePicture = "phtml/img/qox/common/window-shadow.png";
    static constexpr const char* kClearText = "CLEAR";
    static constexpr const char* kMoreFriendsText = "etc";

    ENGINE_CREATE_FUNC(MBFloor)

    MBFloor();
    ~MBFloor() override;

    bool init() override;
    // Starts the per-frame plate update and the (not swallowing) touch listener.
    void onEnter() override;
    // Stops both.
    void onExit() override;
    // Shows the plate of the friend under the finger, or hides it.
    void update(float dt) override;

    // Keeps the floor and the friends on it (both retained) and builds the layout and the icons.
    void setup(MBFloorData* floor, MBFriendsData* friends);
    // The layout file for the floor's type and state; empty for a type the tower does not know
    // (which reads the plain enemy floor) or without a floor.
    std::string getCcbFileByType() const;
    // Removes every child and shows the floor's layout, taking its size; nothing more when the
    // layout does not load.
    void updateCcb();
    // The icons of the first four friends, and "etc" when there are more.
    void updateFriends();

    // The layout's "start" timeline is both the clear and the open show; "loop" its idle.
    void runClearAnimation();
    void runOpenAnimation();
    void runLoopAnimation();
    bool isRunningClearAnimation() const;
    bool isRunningOpenAnimation() const;
    MBFloorCcb* getFloorCcb() const { return _floorCcb.get(); }

    // The icon of the friend with that id, or null.
    QOXUnitIcon* getFriendIcon(int friendId) const;
    // The friend with that id on this floor, or null.
    MBFriendData* getFriendData(int friendId) const;
    // The friend's name plate over the icon row of the friend; nothing when it shows already or
    // the friend or its icon is missing.
    void showFriendDetail(int friendId);
    void hideFriendDetail();
    bool isShowingFriendDetail() const { return _shownFriendId > 0; }
    int getShownFriendId() const { return _shownFriendId; }
    int getTouchedFriendId() const { return _touchedFriendId; }

    // The listener's handlers: the id of the friend icon under the finger is kept while it is down.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // A floor tap, passed on unless a name plate shows.
    void onTappedFloorCcb(MBFloorCcb* ccb) override;
    QOXUnitIcon* unitIconToCreation() override;
    float getDurationOfBottomInfoAnimation() override { return 3.0f; }
    // An icon tap means nothing on the tower: the plate answers the held finger instead.
    void tappedIcon(QOXUnitIcon* icon) override;

    // Not retained.
    virtual MBFloorObserver* getObserver() const { return _observer; }
    virtual void setObserver(MBFloorObserver* observer) { _observer = observer; }
    virtual MBFloorData* getFloorData() const { return _floorData.get(); }
    virtual void setFloorData(MBFloorData* floor);
    MBFriendsData* getFriendsData() const { return _friendsData.get(); }

    std::string getDumpClassName() const override { return "MBFloor"; }

private:
    // The tag of the friend icon whose box holds the touch, or 0.
    int friendIdAt(const engine::Touch* touch) const;
    // The icon of one friend at the position; nothing when the friend's leader has no master record.
    void addFriendIcon(MBFriendData* friendData, const engine::Vec2& position);
    void playTimeline(const std::string& name);
    bool isRunningTimeline(const std::string& name) const;

    MBFloorObserver* _observer = nullptr;
    engine::RefPtr<MBFloorData> _floorData;
    engine::RefPtr<MBFriendsData> _friendsData;
    engine::RefPtr<MBFloorCcb> _floorCcb;
    int _shownFriendId = 0;
    int _touchedFriendId = 0;
    NodeTouchListener _touchListener;
};
