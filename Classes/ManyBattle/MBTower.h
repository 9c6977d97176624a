#pragma once

#include "Core/Widget/QOXTableLayerObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <sys/types.h>

class MBFloor;
class MBFloorData;
class MBFloorObserver;
class MBFloorsData;
class MBFriendsData;
class QOXTableLayer;

namespace engine {
class TableView;
class TableViewCell;
} // namespace engine

// The tower of one difficulty: a vertical table of floors that grows upwards from the entrance
// (row 0 at the bottom), each row one MBFloor. It scrolls to a floor, plays the opening show
// (fireworks over the floor just cleared, a slow climb to the current floor, that floor's opening),
// marks the current floor with a nudging arrow and answers a tap on a locked floor with a rising
// text. Floor taps go to the floor observer, which every floor is given.
class MBTower : public engine::Node, public QOXTableLayerObserver {
public:
    // The tower's tag in the map's stage list, and its children's tags: the table layer (in the
    // tower), the floor (in a table cell), the arrow (in a floor), a firework (in the table's
    // container).
    static constexpr int kTag = 100;
    static constexpr int kTagTableLayer = 100;
    static constexpr int kTagFloor = 101;
    static constexpr int kTagCursor = 102;
    static constexpr int kTagFirework = 103;
    static constexpr int kFireworkZOrder = 1000;

    // The opening show's steps; kOpenFinished is "not running".
    static constexpr int kOpenIdle = 0;
    static constexpr int kOpenLastClearFirework = 1;
    static constexpr int kOpenWaitLastClear = 2;
    static constexpr int kOpenCurrentFirework = 3;
    static constexpr int kOpenWaitCurrentFirework = 4;
    static constexpr int kOpenClimb = 5;
    static constexpr int kOpenClimbing = 6;
    static constexpr int kOpenCurrentFloor = 7;
    static constexpr int kOpenWaitCurrentFloor = 8;
    static constexpr int kOpenFinished = 9;

    static constexpr float kClimbSeconds = 0.7f;
    static constexpr const char* kFireworkFile = "ccbi/manyBattle/MBFloorFirework.ccbi";
    static constexpr const char* kCursorPicture = "phtml/sp/image/com/slider-r-btn.png";
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kLockedText = "The door is shut";
    static constexpr const char* kOpenAnimationKey = "MBTower.updateOpenAnimation";

    ENGINE_CREATE_FUNC(MBTower)

    MBTower();
    ~MBTower() override;

    bool init() override;
    // The table layer builds its table on entering: the tower makes it fill from the bottom up
    // without bouncing and fills it.
    void onEnter() override;

    // Keeps the floors and friends (retained) and the observer (not retained), fills the table and
    // starts the opening show when asked (else goes straight to the current or selected floor).
    void setup(MBFloorsData* floors, MBFriendsData* friends, MBFloorObserver* observer, bool needOpenAnimation);
    // The child with tag 100, or a new table layer of the tower's size added under that tag.
    QOXTableLayer* getOrCreateTableLayer();
    // Null before the tower has entered the stage.
    engine::TableView* getTableView() const;

    // ---- the table's questions --------------------------------------------------------------
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;

    // The table's content offset and height; zero without a table.
    engine::Vec2 getScrollOffset() const;
    float getTowerHeight() const;
    // Brings the floor's middle to the middle of the tower, kept inside the table's offsets;
    // animated over the duration when it is above 0.
    void scrollTo(int index, float duration);
    void scrollToCurrentFloor(float duration);
    void scrollToLastClearFloor(float duration);
    void scrollToSelectedFloor(float duration);

    // The floor node showing the floor of that number among the cells in use, or null.
    MBFloor* findFloor(int number) const;
    MBFloor* findCurrentFloor() const;
    MBFloor* findLastClearFloor() const;

    // The rising "The door is shut" on the floor of that number; nothing when it is not shown.
    void startLockedAnimation(int number);
    // The nudging arrow on the floor (an earlier one replaced); nothing for null.
    void startCursolLoopAnimation(MBFloor* floor);
    void stopCursolLoopAnimation(MBFloor* floor);
    // The arrow on the current floor when that floor is not cleared.
    void startCurrentLoopAnimation();
    // Fireworks over the floor, in the table's container; nothing without a table or the cell.
    void runFirework(MBFloor* floor);

    void runOpenAnimation(bool flag);
    void updateOpenAnimation(float dt);
    void cleanupAfterOpenAnimationEnd(bool toCurrent);
    bool isRunningOpenAnimation() const { return _openAnimationState != kOpenFinished; }
    int getOpenAnimationState() const { return _openAnimationState; }
    float getDelay() const { return _delay; }

    virtual MBFloorsData* getFloorsData() const { return _floorsData.get(); }
    virtual void setFloorsData(MBFloorsData* floors);
    virtual MBFriendsData* getFriendsData() const { return _friendsData.get(); }
    virtual void setFriendsData(MBFriendsData* friends);
    MBFloorObserver* getFloorObserver() const { return _floorObserver; }

    std::string getDumpClassName() const override { return "MBTower"; }

private:
    // The table made to fill from the bottom up without bouncing; nothing without a table.
    void configureTable();
    // The floor node of the cell, or null.
    static MBFloor* floorOfCell(engine::TableViewCell* cell);
    // The cell that holds the floor node, or null.
    static engine::TableViewCell* cellOfFloor(MBFloor* floor);

    engine::RefPtr<MBFloorsData> _floorsData;
    engine::RefPtr<MBFriendsData> _friendsData;
    MBFloorObserver* _floorObserver = nullptr;
    int _openAnimationState = kOpenIdle;
    float _delay = 0.0f;
};
