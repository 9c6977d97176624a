/*
 * Checks how a tower floor is filled from the server's JSON: its defaults, the forms in which
 * values are accepted, its random background colour and the replacing of its enemy list. Most
 * tests parse a short object, pass it to setup on a new floor and read the getters back. The
 * random generator is shared between floors, so the colour test seeds it before drawing.
 */
#include "ManyBattle/MBFloorData.h"

#include "Classes/ManyBattle/TowerDataFixture.h"

#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFloorEnemyData.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MBFloorDataTest : public TowerDataFixture {
protected:
    // Setup draws a background colour, so a call to this helper uses up one number of the random
    // sequence.
    static engine::RefPtr<MBFloorData> floorOf(const std::string& text)
    {
        engine::RefPtr<MBFloorData> floor = MBFloorData::create();
        floor->setup(json(text));
        return floor;
    }
};

// Differs from a floor set up with an empty object: here the name is empty and the enemy list has
// no entry, whereas setup gives "0F" and a boss with id 0.
TEST_F(MBFloorDataTest, ANewFloorHoldsTheDefaultsAndABlackBackground)
{
    engine::RefPtr<MBFloorData> floor = MBFloorData::create();
    EXPECT_EQ(floor->getFloorID(), 0);
    EXPECT_EQ(floor->getFloorNumber(), 0);
    EXPECT_EQ(floor->getFloorName(), "");
    EXPECT_EQ(floor->getRewardName(), "");
    EXPECT_EQ(floor->getRewardPath(), "");
    // Black is not among the six colours that can be drawn, so it marks a floor that has not been
    // set up.
    EXPECT_EQ(floor->getImageColor(), engine::Color3B::BLACK);
    ASSERT_NE(floor->getEnemiesData(), nullptr);
    EXPECT_EQ(floor->getEnemiesData()->count(), 0);
    EXPECT_EQ(floor->getAct(), 5);
    EXPECT_EQ(floor->getLocked(), 0);
    EXPECT_EQ(floor->getCleared(), 0);
    EXPECT_EQ(floor->getAlertNotOpen(), 0);
    EXPECT_EQ(static_cast<int>(floor->getType()), 0);
    EXPECT_EQ(floor->getFloorSize(), engine::Size(640, 230));
    EXPECT_EQ(floor->getLast(), 0);
    EXPECT_FALSE(floor->isLocked() || floor->isCleared() || floor->isLast() || floor->isAlertNotOpen());
}

TEST_F(MBFloorDataTest, SetupReadsEveryKeyOfTheFloorObject)
{
    engine::RefPtr<MBFloorData> floor = floorOf(R"({"id": "9007199254740993", "number": 7, "name": "Iron Nave",
        "r_name": "Stone x1", "r_path": "phtml/img/qox/login/item_stone.png", "boss_id": 102, "boss_attr": 3,
        "boss_name": "Warden", "act": 10, "locked": 1, "cleard": 0, "alert": 1, "type": 4, "w": 600, "h": 200,
        "last": 1})");
    // This is 2^53 + 1, the first whole number a double can't hold; read through a double it would
    // end in 992.
    EXPECT_EQ(floor->getFloorID(), 9007199254740993LL) << "the id keeps all 64 bits";
    EXPECT_EQ(floor->getFloorNumber(), 7);
    EXPECT_EQ(floor->getFloorName(), "Iron Nave");
    EXPECT_EQ(floor->getRewardName(), "Stone x1");
    EXPECT_EQ(floor->getRewardPath(), "phtml/img/qox/login/item_stone.png");
    EXPECT_EQ(floor->getAct(), 10);
    EXPECT_TRUE(floor->isLocked());
    EXPECT_FALSE(floor->isCleared());
    EXPECT_TRUE(floor->isAlertNotOpen());
    EXPECT_EQ(floor->getType(), MBFloorData::Enemy);
    // Unlike the default of 640 x 230, so the size must come from the object.
    EXPECT_EQ(floor->getFloorSize(), engine::Size(600, 200));
    EXPECT_TRUE(floor->isLast());
    ASSERT_EQ(floor->getEnemiesData()->count(), 1) << "the floor object gives its boss alone";
    const MBFloorEnemyData* boss = floor->getEnemiesData()->getBoss();
    EXPECT_EQ(boss->getMCardId(), 102);
    EXPECT_EQ(boss->getAttr(), 3);
    EXPECT_EQ(boss->getNickname(), "Warden");
}

TEST_F(MBFloorDataTest, AnEmptyObjectGivesTheReplyDefaults)
{
    engine::RefPtr<MBFloorData> floor = floorOf("{}");
    EXPECT_EQ(floor->getFloorID(), 0);
    EXPECT_EQ(floor->getFloorName(), "0F");
    EXPECT_EQ(floor->getAct(), 5);
    EXPECT_EQ(floor->getFloorSize(), engine::Size(640, 230));
    // Setup makes a boss even when the object names none, so getBoss gives an entry with id 0 and
    // attribute 1 instead of null.
    ASSERT_NE(floor->getEnemiesData()->getBoss(), nullptr);
    EXPECT_EQ(floor->getEnemiesData()->getBoss()->getMCardId(), 0);
    EXPECT_EQ(floor->getEnemiesData()->getBoss()->getAttr(), 1);
    EXPECT_EQ(floor->getEnemiesData()->getBoss()->getNickname(), "");
}

// The cases fill this by position. The four flags stand side by side as bools, so a changed order
// would still compile and check the wrong getters.
struct FloorCase {
    const char* label;
    const char* json;
    std::string name;
    long long id;
    bool locked, cleared, last, alert;
    int type;
};

TEST_F(MBFloorDataTest, NamesIdsFlagsAndTypesAsTheServerWritesThem)
{
    // A flag is set by 1, as number or text, and by no other value tried here: 2 leaves it off. An
    // id has to be a number as a whole, so "12ab" gives 0 and not 12. A missing or empty name
    // becomes the floor number followed by F.
    const std::vector<FloorCase> cases = {
        {"no name", R"({"number": 12})", "12F", 0, false, false, false, false, 0},
        {"empty name", R"({"number": 3, "name": ""})", "3F", 0, false, false, false, false, 0},
        {"named", R"({"number": 3, "name": "Moss Hall"})", "Moss Hall", 0, false, false, false, false, 0},
        {"flags of 2 are not set", R"({"locked": 2, "cleard": 2, "last": 2, "alert": 2})", "0F", 0, false, false, false, false, 0},
        {"numbers as texts", R"({"number": "8", "locked": "1", "cleard": "1", "last": "1", "alert": "1", "type": "4"})",
         "8F", 0, true, true, true, true, 4},
        {"unknown type is kept", R"({"type": 9})", "0F", 0, false, false, false, false, 9},
        {"negative id", R"({"id": "-4"})", "0F", -4, false, false, false, false, 0},
        {"id written as a number", R"({"id": 1003})", "0F", 1003, false, false, false, false, 0},
        {"id that is no number", R"({"id": "12ab"})", "0F", 0, false, false, false, false, 0},
        {"id as an object", R"({"id": {"x": 1}})", "0F", 0, false, false, false, false, 0},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::RefPtr<MBFloorData> floor = floorOf(c.json);
        EXPECT_EQ(floor->getFloorName(), c.name);
        EXPECT_EQ(floor->getFloorID(), c.id);
        EXPECT_EQ(floor->isLocked(), c.locked);
        EXPECT_EQ(floor->isCleared(), c.cleared);
        EXPECT_EQ(floor->isLast(), c.last);
        EXPECT_EQ(floor->isAlertNotOpen(), c.alert);
        // Compared as a number because the type may hold a value such as 9 that the label calls
        // unknown.
        EXPECT_EQ(static_cast<int>(floor->getType()), c.type);
    }
}

TEST_F(MBFloorDataTest, TheBackgroundColourFollowsTheSeededDraws)
{
    // With seed 7 the first draws fall in the sixths 2, 5, 2, 1, 3 and 2 of the range.
    engine::Random::srand48(7);
    // The sixths stand for red, green, blue, magenta, orange and yellow in that order, so 2, 5, 2
    // reads green, orange, green. Another draw between the seeding and the loop would shift the
    // whole list.
    const std::vector<engine::Color3B> expected = {
        {0, 255, 0}, {255, 127, 0}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        engine::RefPtr<MBFloorData> floor = floorOf(R"({"number": 1})");
        EXPECT_EQ(floor->getImageColor(), expected[i]) << "floor " << i;
    }
    // Seed 42 reaches yellow; the middle of the range (a draw of 2^30) is the fourth sixth, magenta.
    engine::Random::srand48(42);
    // These are the sixths 5, 3, 1, 3, 1 and 6. Here one floor is coloured again and again, which
    // shows that a draw replaces the colour before it.
    const std::vector<engine::Color3B> expected42 = {
        {255, 127, 0}, {0, 0, 255}, {255, 0, 0}, {0, 0, 255}, {255, 0, 0}, {255, 255, 0},
    };
    engine::RefPtr<MBFloorData> floor = MBFloorData::create();
    for (std::size_t i = 0; i < expected42.size(); ++i) {
        floor->applyRandomColorToBG();
        EXPECT_EQ(floor->getImageColor(), expected42[i]) << "draw " << i;
    }
    // Half the range is exactly three sixths, the border between the third and the fourth, and it
    // counts to the upper one.
    engine::Random::holdAtMiddle(true);
    floor->applyRandomColorToBG();
    // The hold is on the shared generator, so it is released before the check; left on, it would
    // give later tests the same draw over and over.
    engine::Random::holdAtMiddle(false);
    EXPECT_EQ(floor->getImageColor(), engine::Color3B(255, 0, 255));
}

TEST_F(MBFloorDataTest, SetupForEnemiesReplacesTheListAndNullChangesNothing)
{
    engine::RefPtr<MBFloorData> floor = floorOf(R"({"boss_id": 101})");
    // Holding the old list keeps it readable after the floor has dropped it. It also keeps its
    // address in use, so the comparison of pointers below can't be fooled by a new list made in
    // the same place.
    engine::RefPtr<MBFloorEnemiesData> first = floor->getEnemiesData();
    floor->setupForEnemies(json(R"({"boss_id": 103, "boss_name": "Keeper"})"));
    // One entry, not two: the second boss replaces the first instead of joining it.
    ASSERT_EQ(floor->getEnemiesData()->count(), 1);
    EXPECT_NE(floor->getEnemiesData(), first.get());
    EXPECT_EQ(floor->getEnemiesData()->getBoss()->getMCardId(), 103);
    EXPECT_EQ(first->getBoss()->getMCardId(), 101) << "the old list is left as it was";

    // Null is not treated like an empty object, which would have reset the boss to id 0 and an
    // empty nickname.
    floor->setup(nullptr);
    floor->setupForEnemies(nullptr);
    EXPECT_EQ(floor->getEnemiesData()->getBoss()->getNickname(), "Keeper");
    EXPECT_EQ(floor->getEnemiesData()->getBoss()->getMCardId(), 103);
}

} // namespace
