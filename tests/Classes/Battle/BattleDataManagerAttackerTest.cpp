/*
 * Exercises three jobs of the battle's data manager: picking the next attacker, turning an enemy
 * into its next form and closing the battle. The tests put characters into a chosen state through
 * their setters, call the manager, and read the outcome from the same character objects or from
 * the shared system. The look-ups by number work on the battle that the set-up loads, so that step
 * comes before everything else. The attacker rules are a table run through one parameterized body,
 * while the other jobs have a test each.
 */
#include "Battle/BattleDataManager.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Battle/System.h"
#include "BattleManagerFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using AT = BattleCharacter::ATStatus;

// The fixture battle set up in the battle's own data manager: units 1 and 2, and in the first
// wave the enemies 11 and 12, of which 12 (a wolf) can become a dire wolf.
class BattleDataManagerAttackerTest : public battletest::BattleManagerTest {
protected:
    // The base set-up runs before the manager is filled. The count is asserted here because a
    // fatal failure in SetUp keeps the test body from running, so a fixture without the two
    // expected units stops before a look-up result is used.
    void SetUp() override
    {
        BattleManagerTest::SetUp();
        setUpFromFixture();
        ASSERT_EQ(_manager->getUnits()->count(), 2u);
    }

    // Does no null check, so callers pass only 1 or 2, the units this battle has.
    BattleCharacter* unit(int number) { return _manager->getUnitByNumber(number); }
};

// ---- the next attacker ------------------------------------------------------------------------

struct UnitState {
    AT status;
    float wait;
    // When false, the test sets the unit's HP to 0 after giving it the status and wait of the row.
    bool alive = true;
};

// A row gives the states of units 1 and 2, in that order, and the number of the unit expected to
// come next.
struct NextAttackerCase {
    const char* name;
    UnitState first;
    UnitState second;
    // 0: none.
    unsigned int next;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name on a
// failure instead of its raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const NextAttackerCase& c, std::ostream* out)
{
    *out << c.name;
}

// GoogleTest builds a new fixture object for each row, so SetUp loads the battle again before the
// states of the next row are applied.
class NextAttackerTest : public BattleDataManagerAttackerTest,
                         public ::testing::WithParamInterface<NextAttackerCase> {};

TEST_P(NextAttackerTest, IsTheLivingWaitingUnitWithTheSmallestWait)
{
    const NextAttackerCase& c = GetParam();
    int number = 1;
    // The order of the list ties states to units: the first goes to unit 1 and the second to unit
    // 2.
    for (const UnitState& state : {c.first, c.second}) {
        BattleCharacter* character = unit(number++);
        character->setATStatus(state.status);
        character->setWait(state.wait);
        if (!state.alive) {
            // In the row ADeadUnitIsNotNext the dead unit is RUNNING with a wait of 1 against 90,
            // so it would be picked if only status and wait counted.
            character->setHP(0);
        }
    }
    // The enemies never count, however ready.
    BattleCharacter* enemy = _manager->getEnemyByNumber(11);
    ASSERT_NE(enemy, nullptr);
    // READY with a wait of 0 beats every wait in the table, the smallest of which is 1, so a
    // search that included enemies would return this one in each row.
    enemy->setATStatus(BattleCharacter::AT_STATUS_READY);
    enemy->setWait(0.0f);

    BattleCharacter* next = _manager->getCharacterByNextAttacker();
    // Unit numbers start at 1, which leaves 0 free to mean nobody. The early return keeps the null
    // result from reaching the checks below.
    if (c.next == 0) {
        EXPECT_EQ(next, nullptr);
        return;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getCharacterNumber(), c.next);
}

// The last argument turns each row's name into a test name suffix, so names must be unique and
// hold only letters, digits and underscores. In EqualWaitsGiveTheEarlierUnit both waits are 30 and
// unit 2 is the READY one, yet unit 1 is expected: a tie is settled by unit order, not by status.
INSTANTIATE_TEST_SUITE_P(Units, NextAttackerTest,
                         ::testing::Values(NextAttackerCase{"SmallerWaitWins",
                                                            {BattleCharacter::AT_STATUS_RUNNING, 50.0f},
                                                            {BattleCharacter::AT_STATUS_RUNNING, 20.0f},
                                                            2},
                                           NextAttackerCase{"ReadyCountsLikeRunning",
                                                            {BattleCharacter::AT_STATUS_READY, 10.0f},
                                                            {BattleCharacter::AT_STATUS_RUNNING, 20.0f},
                                                            1},
                                           NextAttackerCase{"EqualWaitsGiveTheEarlierUnit",
                                                            {BattleCharacter::AT_STATUS_RUNNING, 30.0f},
                                                            {BattleCharacter::AT_STATUS_READY, 30.0f},
                                                            1},
                                           NextAttackerCase{"AQueuedUnitIsNotNext",
                                                            {BattleCharacter::AT_STATUS_QUEUED, 1.0f},
                                                            {BattleCharacter::AT_STATUS_RUNNING, 90.0f},
                                                            2},
                                           NextAttackerCase{"AnActingUnitIsNotNext",
                                                            {BattleCharacter::AT_STATUS_EXECUTING, 1.0f},
                                                            {BattleCharacter::AT_STATUS_RUNNING, 90.0f},
                                                            2},
                                           NextAttackerCase{"ADeadUnitIsNotNext",
                                                            {BattleCharacter::AT_STATUS_RUNNING, 1.0f, false},
                                                            {BattleCharacter::AT_STATUS_RUNNING, 90.0f},
                                                            2},
                                           NextAttackerCase{"NobodyWaiting",
                                                            {BattleCharacter::AT_STATUS_QUEUED, 1.0f},
                                                            {BattleCharacter::AT_STATUS_DEAD, 1.0f},
                                                            0}),
                         [](const ::testing::TestParamInfo<NextAttackerCase>& info) { return info.param.name; });

// ---- transformations --------------------------------------------------------------------------

engine::Dictionary* executor(int number)
{
    // A lone executor_number entry is all that transformCharacter needs here to find its
    // character.
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(number), "executor_number");
    return data;
}

TEST_F(BattleDataManagerAttackerTest, TheExecutorOfTheDataTransformsIntoItsNextForm)
{
    BattleCharacter* wolf = _manager->getEnemyByNumber(12);
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(wolf->getCharacterData()->getName(), "Wolf");
    // The pending status is what lets the change happen; enemy 11 in the next test is named as
    // executor without it and keeps its form.
    wolf->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
    // A wait of 3 differs from the 100 expected afterwards, so the check below proves that the
    // transformation sets the wait anew.
    wolf->setWait(3.0f);

    _manager->transformCharacter(executor(12));

    EXPECT_EQ(wolf->getCharacterData()->getName(), "Dire Wolf");
    EXPECT_EQ(wolf->getCharacterData()->getMasterID(), 30003);
    EXPECT_EQ(wolf->getTransformationStatus(), Character::TRANSFORMATION_STATUS_TRANSFORMED);
    EXPECT_EQ(wolf->getHPMax(), 900);
    EXPECT_EQ(wolf->getWait(), 100.0f);
    // The form is swapped inside the existing object, so pointers and numbers held elsewhere still
    // lead to the same enemy.
    EXPECT_EQ(_manager->getEnemyByNumber(12), wolf) << "the same character, numbered as before";
    EXPECT_EQ(_manager->getEnemyByNumber(11)->getCharacterData()->getName(), "Slime");
}

TEST_F(BattleDataManagerAttackerTest, NoExecutorOrAnExecutorWithNothingPendingTransformsNobody)
{
    BattleCharacter* wolf = _manager->getEnemyByNumber(12);
    // With the wolf pending, a call that ignored its missing or unknown executor and transformed
    // whoever was waiting would show up in the name.
    wolf->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);

    _manager->transformCharacter(nullptr);
    _manager->transformCharacter(engine::Dictionary::create());
    // No character has the number 19, so this call gets past the missing-key case and ends at the
    // look-up.
    _manager->transformCharacter(executor(19));
    EXPECT_EQ(wolf->getCharacterData()->getName(), "Wolf") << "no such executor";

    _manager->transformCharacter(executor(11));
    EXPECT_EQ(_manager->getEnemyByNumber(11)->getCharacterData()->getName(), "Slime") << "nothing to become";
    EXPECT_EQ(unit(1)->getCharacterData()->getMasterID(), 10011);
}

// ---- the battle end --------------------------------------------------------------------------

TEST_F(BattleDataManagerAttackerTest, TheBattleEndTellsTheSystemTheBattleIsOver)
{
    Battle::System* system = Battle::System::sharedSystem();
    // Raised first, so that the false value below can only come from setupBattleEnd.
    system->setInBattleFlag(true);

    _manager->setupBattleEnd();

    EXPECT_FALSE(system->getInBattleFlag());
    EXPECT_TRUE(_manager->getStageData()->isBattleEnded());
}

} // namespace
