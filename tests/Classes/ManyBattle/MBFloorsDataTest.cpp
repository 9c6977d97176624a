/*
 * Checks the ordered list of tower floors: which floor is current, which was cleared last, which
 * is selected, and how floors are looked up. Most floors are set up from JSON entries and then
 * added, so the results are worked out from the same flags a reply carries. The current, last
 * cleared and selected floors are all given as positions in the list, not as floor numbers or ids.
 * Until a floor is picked, the selection follows the current floor.
 */
#include "ManyBattle/MBFloorsData.h"

#include "Classes/ManyBattle/TowerDataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A floor of a walk: its kind and its cleared and locked flags as the reply writes them.
struct WalkFloor {
    int type;
    int cleared;
    int locked;
};

// The two expected values are list positions. A 0 can mean the first floor, but it is also the
// answer when no floor fits, as in the row without floors.
struct WalkCase {
    const char* label;
    std::vector<WalkFloor> floors;
    int current;
    int lastClear;
};

class MBFloorsDataTest : public TowerDataFixture {
protected:
    // Floors numbered by index, with ids 100 + index.
    static engine::RefPtr<MBFloorsData> floorsOf(const std::vector<WalkFloor>& walk)
    {
        engine::RefPtr<MBFloorsData> floors = MBFloorsData::create();
        for (std::size_t i = 0; i < walk.size(); ++i) {
            MBFloorData* floor = MBFloorData::create();
            floor->setup(json(floorJson(100 + static_cast<long long>(i), static_cast<int>(i), walk[i].type,
                                        walk[i].cleared, walk[i].locked)));
            floors->addFloor(floor);
        }
        return floors;
    }
};

TEST_F(MBFloorsDataTest, TheCurrentAndLastClearedFloorsOfEachWalk)
{
    constexpr int E = MBFloorData::Enemy;
    // The current floor is the first battle floor neither cleared nor locked, and failing that the
    // last cleared one. With floors 1 to 3 cleared, an open floor 4 gives 4 and 3, while a locked
    // floor 4 gives 3 and 3. The last cleared floor is found by walking the battle floors from the
    // start up to the first uncleared one. Other kinds are passed over, so a cleared floor beyond
    // an uncleared one does not count.
    const std::vector<WalkCase> cases = {
        {"no floors", {}, 0, 0},
        {"no battle floors", {{1, 1, 0}, {3, 0, 0}, {2, 0, 0}}, 0, 0},
        {"three cleared, the fourth locked: the last cleared", {{1, 0, 0}, {E, 1, 0}, {E, 1, 0}, {E, 1, 0}, {E, 0, 1}}, 3, 3},
        {"three cleared, the fourth open", {{1, 0, 0}, {E, 1, 0}, {E, 1, 0}, {E, 1, 0}, {E, 0, 0}, {E, 0, 1}}, 4, 3},
        {"nothing cleared, the first open", {{1, 0, 0}, {E, 0, 0}, {E, 0, 1}}, 1, 0},
        {"every battle floor locked", {{1, 0, 0}, {E, 0, 1}, {E, 0, 1}}, 0, 0},
        {"cleared 2 is not cleared", {{E, 1, 0}, {E, 2, 0}, {E, 0, 0}}, 1, 0},
        {"locked and cleared counts as cleared", {{E, 1, 1}, {E, 1, 1}, {E, 0, 0}}, 2, 1},
        {"other kinds between battle floors break nothing",
         {{1, 0, 0}, {E, 1, 0}, {3, 0, 0}, {E, 1, 0}, {2, 0, 1}, {E, 0, 1}}, 3, 3},
        {"an open non-battle floor is never current", {{E, 1, 0}, {3, 0, 0}, {E, 0, 1}}, 0, 0},
        {"an uncleared battle floor ends the cleared walk", {{E, 1, 0}, {E, 0, 1}, {E, 1, 0}, {E, 0, 0}}, 3, 0},
        {"all cleared", {{1, 0, 0}, {E, 1, 0}, {E, 1, 0}, {3, 0, 0}}, 2, 2},
        {"an unknown kind is no battle floor", {{E, 1, 0}, {7, 0, 0}, {E, 0, 1}}, 0, 0},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RefPtr<MBFloorsData> floors = floorsOf(c.floors);
        EXPECT_EQ(floors->getCurrentFloorIndex(), c.current);
        EXPECT_EQ(floors->getLastClearFloorIndex(), c.lastClear);
        // For the row without floors both sides are null, because position 0 is then outside the
        // list.
        EXPECT_EQ(floors->getCurrentFloor(), floors->getFloor(c.current));
        EXPECT_EQ(floors->getLastClearFloor(), floors->getFloor(c.lastClear));
        EXPECT_EQ(floors->getSelectedFloorIndex(), c.current) << "nothing picked: the current floor";
    }
}

TEST_F(MBFloorsDataTest, LookUpsFindTheFirstMatchAndNothingOutsideTheList)
{
    engine::RefPtr<MBFloorsData> floors = MBFloorsData::create();
    EXPECT_EQ(floors->getFloorNum(), 0);
    EXPECT_EQ(floors->getFloor(0), nullptr);
    EXPECT_EQ(floors->getCurrentFloor(), nullptr);
    MBFloorData* a = MBFloorData::create();
    a->setup(json(floorJson(11, 1, 4, 0, 0)));
    MBFloorData* b = MBFloorData::create();
    b->setup(json(floorJson(12, 2, 4, 0, 0)));
    // The twin shares its id with the first floor and its number with the second, so both look-ups
    // have two matches and must return the earlier one.
    MBFloorData* twin = MBFloorData::create();
    twin->setup(json(floorJson(11, 2, 4, 0, 0)));
    floors->addFloor(a);
    floors->addFloor(nullptr);
    floors->addFloor(b);
    floors->addFloor(twin);
    // The null took no place, so three floors sit at positions 0 to 2 and position 3 is already
    // outside.
    EXPECT_EQ(floors->getFloorNum(), 3);
    EXPECT_EQ(floors->getFloor(-1), nullptr);
    EXPECT_EQ(floors->getFloor(3), nullptr);
    EXPECT_EQ(floors->getFloorByNumber(2), b);
    EXPECT_EQ(floors->getFloorById(11), a);
    EXPECT_EQ(floors->getFloorByNumber(5), nullptr);
    EXPECT_EQ(floors->getFloorById(99), nullptr);
    EXPECT_EQ(numbersOf(floors.get()), (std::vector<int>{1, 2, 2}));
}

TEST_F(MBFloorsDataTest, APickedFloorIsTheSelectionAndAStrangerChangesNothing)
{
    engine::RefPtr<MBFloorsData> floors = floorsOf({{1, 0, 0}, {4, 1, 0}, {4, 0, 0}, {4, 0, 1}});
    // Position 2 is the first open, uncleared battle floor, so it is the selection before anything
    // is picked.
    EXPECT_EQ(floors->getSelectedFloorIndex(), 2);
    floors->setSelectedFloor(floors->getFloor(1));
    EXPECT_EQ(floors->getSelectedFloorIndex(), 1);
    EXPECT_EQ(floors->getSelectedFloor(), floors->getFloor(1));

    // A floor that is not in the list and a null are both ignored, and the earlier pick stays
    // instead of falling back to the current floor.
    floors->setSelectedFloor(MBFloorData::create());
    floors->setSelectedFloor(nullptr);
    EXPECT_EQ(floors->getSelectedFloorIndex(), 1);
    floors->setSelectedFloor(floors->getFloor(3));
    EXPECT_EQ(floors->getSelectedFloorIndex(), 3) << "a locked floor can be picked too";
}

TEST_F(MBFloorsDataTest, TheLastFloorIsTheFirstMarkedOne)
{
    engine::RefPtr<MBFloorsData> floors = MBFloorsData::create();
    EXPECT_FALSE(floors->isExistLastFloor());
    EXPECT_FALSE(floors->isLockedLastFloor());
    // The final argument is the last flag. The floors carry 2, 1 and 1, so the first one must be
    // passed over and the second one decides.
    const std::vector<std::string> texts = {floorJson(1, 1, 4, 0, 0, 2), floorJson(2, 2, 4, 0, 0, 1),
                                            floorJson(3, 3, 4, 0, 1, 1)};
    for (const std::string& text : texts) {
        MBFloorData* floor = MBFloorData::create();
        floor->setup(json(text));
        floors->addFloor(floor);
    }
    EXPECT_TRUE(floors->isExistLastFloor());
    EXPECT_FALSE(floors->isLockedLastFloor()) << "floor 2 is the first marked last, and it is open";
    // Positions start at 0 here, so getFloor(1) is the floor numbered 2.
    floors->getFloor(1)->setLocked(1);
    EXPECT_TRUE(floors->isLockedLastFloor());
    floors->getFloor(1)->setLast(0);
    floors->getFloor(2)->setLast(0);
    EXPECT_FALSE(floors->isExistLastFloor()) << "last 2 is not last";
}

TEST_F(MBFloorsDataTest, TheCopyOfTheListIsTheListsOwn)
{
    engine::RefPtr<MBFloorsData> floors = floorsOf({{4, 0, 0}, {4, 0, 1}});
    std::vector<engine::RefPtr<MBFloorData>> copy = floors->getFloors();
    // This drops only the copy's own references; the list keeps its floors.
    copy.clear();
    EXPECT_EQ(floors->getFloorNum(), 2);
}

} // namespace
