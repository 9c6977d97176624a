/*
 * Exercises BattleCharacter through its unit and enemy classes: creation, HP and MP, the AT wait,
 * start waits, death and resurrection, and the save records. Most tests set a character up from a
 * master record plus top-level values, drive it with a few calls and check its getters, and tables
 * of cases hold the limits. Where the character reports to a battle or looks something up there, a
 * FakeBattle must exist before the call. The save tests push records through real files and set up
 * a second character from them, then compare the two.
 */
#include "Battle/BattleCharacter.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "BattleRecordFixture.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "support/FakeBattle.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using battletest::Held;
using battletest::heldIn;
using battletest::Texts;

const std::string kBattleJson = battletest::battleData("battle_start_commands.json");

// PreparedRandom is a shared instance, so it is destroyed on both sides of each test. A list
// loaded by one test would otherwise feed the rolls of the next.
class BattleCharacterTest : public battletest::BattleRecordTest {
protected:
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        PreparedRandom::destroy();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp(): the random list goes before the base fixture is
        // torn down.
        PreparedRandom::destroy();
        BattleRecordTest::TearDown();
    }

    // A character of the class set up from a master record and top-level values, all as texts.
    template <typename T = BattleUnit>
    static T* character(unsigned int number, const Texts& master, const Texts& top = {})
    {
        // master holds the keys of the character's master record, such as hp and spd, and top
        // holds battle state such as wait or mp. Most calls build a unit; an enemy has to be asked
        // for as character<BattleEnemy>.
        return battletest::setUpCharacter<T>(number, master, top);
    }
    // The prepared random list holds these numbers.
    void prepareRandomNumbers(const std::string& numbers)
    {
        // The numbers go through a file in the test's directory because load() reads the list from
        // there. A failed write ends only this helper, since ASSERT returns from the function it
        // stands in.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(numbers, _dir.file("sv_random_list.txt")));
        PreparedRandom::getInstance()->load();
    }
};

// ---- creation ----------------------------------------------------------------------------------

TEST_F(BattleCharacterTest, CreationPlacesUnitsOnFieldOrBenchAndEnemiesOnTheField)
{
    // Creation runs while the table is built, so the loop can first check for null and then treat
    // units, enemies and dummies alike.
    struct Case {
        BattleCharacter* made;
        BattleCharacter::CharacterType type;
        BattleCharacter::PositionStatus position;
    };
    const Case cases[] = {
        {BattleUnit::createWithCharacterNumber(5), BattleCharacter::CHARACTER_TYPE_UNIT,
         BattleCharacter::POSITION_STATUS_FIELD},
        {BattleUnit::createWithCharacterNumber(6), BattleCharacter::CHARACTER_TYPE_UNIT,
         BattleCharacter::POSITION_STATUS_BENCH},
        {BattleEnemy::createWithCharacterNumber(11), BattleCharacter::CHARACTER_TYPE_ENEMY,
         BattleCharacter::POSITION_STATUS_FIELD},
        {BattleUnit::createDummyWithCharacterNumber(2), BattleCharacter::CHARACTER_TYPE_UNIT,
         BattleCharacter::POSITION_STATUS_NOT_PLACED},
        {BattleEnemy::createDummyWithCharacterNumber(12), BattleCharacter::CHARACTER_TYPE_ENEMY,
         BattleCharacter::POSITION_STATUS_NOT_PLACED},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.made, nullptr);
        // Adds the character number to failure messages, which would otherwise not tell which row
        // of the loop failed.
        SCOPED_TRACE(c.made->getCharacterNumber());
        EXPECT_EQ(c.made->getCharacterType(), c.type);
        EXPECT_EQ(c.made->getPositionStatus(), c.position);
        EXPECT_EQ(c.made->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
        EXPECT_EQ(c.made->getSelectedCommandIndex(), 0);
        EXPECT_NE(c.made->getCharacterData(), nullptr);
        // -1 stands for no kept restart wait, and RestartWaitIsKeptOnceAndReturnedTo relies on the
        // same mark.
        EXPECT_EQ(c.made->getRestartWait(), -1.0f);
        EXPECT_EQ(c.made->getATOrder(), -1);
        EXPECT_EQ(c.made->getElapsedTurn(), 1);
    }
    // Number 0 counts as a unit number here, although such a unit has no start-wait place and
    // saves no record. The boundary to the enemies lies between 10 and 11.
    EXPECT_TRUE(BattleCharacter::isUnitNumber(0));
    EXPECT_TRUE(BattleCharacter::isUnitNumber(10));
    EXPECT_FALSE(BattleCharacter::isUnitNumber(11));
    // Both arguments matter: 950 makes a rival only of a unit number, and unit 3 is none with 4.
    EXPECT_TRUE(BattleCharacter::isRivalNumber(3, 950));
    EXPECT_FALSE(BattleCharacter::isRivalNumber(3, 4));
    EXPECT_FALSE(BattleCharacter::isRivalNumber(11, 950));
}

// Places a flagged boss on the field beside a bench unit carrying the same flag, so each query has
// to weigh the character's type or place as well as its record.
TEST_F(BattleCharacterTest, QueriesReadTheRecordAndThePlace)
{
    BattleEnemy* boss = character<BattleEnemy>(11, {{"hp", "10"}, {"is_boss", "1"}, {"attribute", "3"}});
    BattleUnit* friendUnit = character(6, {{"hp", "10"}, {"is_friend", "true"}, {"is_boss", "1"}});
    EXPECT_TRUE(boss->isBoss());
    EXPECT_FALSE(friendUnit->isBoss()) << "only enemies are bosses";
    EXPECT_TRUE(friendUnit->isFriend());
    EXPECT_TRUE(boss->isTargetEnable());
    EXPECT_FALSE(friendUnit->isTargetEnable());
    EXPECT_TRUE(friendUnit->isBenchWarming());
    EXPECT_EQ(boss->getAttackAttributeType(), 3);
    EXPECT_EQ(boss->getDefenseAttributeType(), 3);
    CharacterCommand* water = CharacterCommand::create();
    // This command brings its own attribute 4, which goes before the character's 3. The default
    // command and an id the character does not have both fall back to 3.
    water->setupWithData(battletest::textDictionary({{"id", "9"}, {"attribute", "4"}}));
    EXPECT_EQ(boss->getAttackAttributeTypePriorityToCommand(water), 4);
    EXPECT_EQ(boss->getAttackAttributeTypePriorityToCommand(CharacterCommand::createDefault()), 3);
    EXPECT_EQ(boss->getAttackAttributeTypePriorityToCommandId(12345), 3) << "a command it does not have";
}

// ---- HP and MP ---------------------------------------------------------------------------------

struct HPCase {
    const char* name;
    int hp;
    int hpMax;
    // Takes the base class pointer, so a row can hold a call on any BattleCharacter without naming
    // the unit class.
    std::function<void(BattleCharacter*)> act;
    int expectedHP;
    bool alive;
    // The damage received in full, not the HP lost: one HP may absorb a hit of thousands and the
    // whole hit is still counted.
    int totalDamage;
};

std::ostream& operator<<(std::ostream& out, const HPCase& c)
{
    return out << c.name;
}

class BattleCharacterHPTest : public BattleCharacterTest, public ::testing::WithParamInterface<HPCase> {};

// A row that ends in death also has to leave the dead status, a place on the bench and two marks
// on the battle. These are checked only when the row expects death.
TEST_P(BattleCharacterHPTest, DamageAndRecovery)
{
    const HPCase& c = GetParam();
    // Has to exist before act() runs, because a death sets flags on the running battle.
    testsupport::FakeBattle battle;
    // The temporary strings live until the end of this statement, which includes the call, so the
    // c_str() pointers remain valid while the record is built.
    BattleUnit* unit =
        character(3, {{"hp", std::to_string(c.hp).c_str()}, {"hp_max", std::to_string(c.hpMax).c_str()}});
    c.act(unit);
    EXPECT_EQ(unit->getHP(), c.expectedHP);
    EXPECT_EQ(unit->isAlive(), c.alive);
    EXPECT_EQ(unit->getTotalDamageOfStage(), c.totalDamage);
    if (!c.alive) {
        EXPECT_EQ(unit->getATStatus(), BattleCharacter::AT_STATUS_DEAD);
        EXPECT_EQ(unit->getPositionStatus(), BattleCharacter::POSITION_STATUS_BENCH);
        EXPECT_TRUE(battle.deadSomeoneInAction);
        EXPECT_TRUE(battle.needChangeUnitPhase) << "a unit's death asks for a unit change";
    }
}

// A hit of 30 on 30 HP kills, and on 31 it leaves 1. Negative amounts are ignored, so damage
// cannot heal and recovery cannot hurt. Two hits of 2147483647 must hold the total at that number
// instead of wrapping to a negative one, and a recovery of the same size on 80 HP has to stop at
// 100 without overflowing first.
INSTANTIATE_TEST_SUITE_P(
    Changes, BattleCharacterHPTest,
    ::testing::Values(
        HPCase{"DamageOfAllHPKills", 30, 50, [](BattleCharacter* c) { c->receiveDamage(30); }, 0, false, 30},
        HPCase{"DamageOfAllButOneLeavesOne", 31, 50, [](BattleCharacter* c) { c->receiveDamage(30); }, 1, true, 30},
        HPCase{"NegativeDamageIsIgnored", 31, 50, [](BattleCharacter* c) { c->receiveDamage(-30); }, 31, true, 0},
        HPCase{"HugeDamageKillsWithoutOverflow", 31, 50,
               [](BattleCharacter* c) {
                   c->receiveDamage(2147483647);
                   c->receiveDamage(2147483647);
               },
               0, false, 2147483647},
        HPCase{"RecoveryStopsAtHPMax", 80, 100, [](BattleCharacter* c) { c->recover(50); }, 100, true, 0},
        HPCase{"NegativeRecoveryIsIgnored", 80, 100, [](BattleCharacter* c) { c->recover(-50); }, 80, true, 0},
        HPCase{"HugeRecoveryStopsAtHPMax", 80, 100, [](BattleCharacter* c) { c->recover(2147483647); }, 100, true, 0}),
    [](const ::testing::TestParamInfo<HPCase>& info) { return std::string(info.param.name); });

struct MPCase {
    const char* name;
    // MP and its maximum are given as texts because they enter through the top-level record, the
    // way a saved value would.
    const char* mp;
    const char* mpMax;
    std::function<void(BattleCharacter*)> act;
    float expected;
};

std::ostream& operator<<(std::ostream& out, const MPCase& c)
{
    return out << c.name;
}

class BattleCharacterMPTest : public BattleCharacterTest, public ::testing::WithParamInterface<MPCase> {};

// The limits belong to charging and using. Each row starts from a record, makes at most one call
// and reads the MP.
TEST_P(BattleCharacterMPTest, ChargesAndUsesStayWithin100AndMPMax)
{
    const MPCase& c = GetParam();
    BattleUnit* unit = character(1, {{"hp", "10"}}, {{"mp", c.mp}, {"mp_max", c.mpMax}});
    c.act(unit);
    EXPECT_EQ(unit->getMP(), c.expected);
}

// Charging or using brings MP up to at least 100: 0 charged by 0 becomes 100, and 350 less 300 is
// 50 but also ends at 100. The upper end is the record's maximum, so 150 plus 500 stops at 300.
// The last row makes no call and keeps its 50, which shows that set-up alone does not apply the
// lower limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, BattleCharacterMPTest,
    ::testing::Values(MPCase{"ChargeOfZeroRaisesTo100", "0", "300", [](BattleCharacter* c) { c->chargeMP(0); }, 100},
                      MPCase{"UseOf300At350Leaves100", "350", "400", [](BattleCharacter* c) { c->useMP(300); }, 100},
                      MPCase{"ChargeStopsAtMPMax", "150", "300", [](BattleCharacter* c) { c->chargeMP(500); }, 300},
                      MPCase{"NegativeChargeCountsAsZero", "150", "300", [](BattleCharacter* c) { c->chargeMP(-50); },
                             150},
                      MPCase{"UseWithinTheRange", "350", "400", [](BattleCharacter* c) { c->useMP(100); }, 250},
                      MPCase{"SetUpDoesNotLimitMP", "50", "300", [](BattleCharacter*) {}, 50}),
    [](const ::testing::TestParamInfo<MPCase>& info) { return std::string(info.param.name); });

TEST_F(BattleCharacterTest, MPMaxOutOfRangeIsWhatTheLastUsableSlotNeeds)
{
    // The battle supplies the command table. Only 11, 12 and 14 are in it, so a slot naming 99
    // holds no usable command.
    testsupport::FakeBattle battle;
    for (int id : {11, 12, 14}) {
        CharacterCommand* command = CharacterCommand::create();
        command->setupWithData(battletest::textDictionary({{"id", std::to_string(id).c_str()}}));
        battle.addCommand(command);
    }
    struct Case {
        const char* name;
        Texts master;
        const char* mpMax;
        float expected;
    };
    // A maximum of 50, 450 or 0 is out of range and is worked out as 100 for each slot up to the
    // last usable one. Blank slots in between count, so commands in slots 1, 2 and 4 give 400. A
    // maximum of 250 is in range and is kept, even though a single command would need only 100.
    // With no usable command the result is still 100.
    const Case cases[] = {
        {"blank in slot 3, last usable slot 4",
         {{"m_command_id1", "11"}, {"m_command_id2", "12"}, {"m_command_id4", "14"}},
         "50",
         400},
        {"one command", {{"m_command_id1", "11"}}, "50", 100},
        {"above 400", {{"m_command_id1", "11"}, {"m_command_id2", "12"}}, "450", 200},
        {"within the range", {{"m_command_id1", "11"}}, "250", 250},
        {"no usable command", {{"m_command_id1", "99"}}, "0", 100},
    };
    for (const Case& c : cases) {
        Texts master = c.master;
        master.emplace_back("hp", "10");
        BattleUnit* unit = character(1, master, {{"mp", "0"}, {"mp_max", c.mpMax}});
        EXPECT_EQ(unit->getMPMAX(), c.expected) << c.name;
    }
}

// A recovery stat of 100 charges 10 MP a second, so half a second adds 5. Both stops must leave
// the 105 untouched.
TEST_F(BattleCharacterTest, MPChargesOverTimeUnlessTheGaugeStops)
{
    BattleUnit* unit = character(1, {{"hp", "10"}, {"re", "100"}}, {{"mp", "100"}, {"mp_max", "400"}});
    EXPECT_EQ(unit->getMPChargeSpeed(), 10.0f);
    unit->updateMP(0.5f);
    EXPECT_EQ(unit->getMP(), 105.0f);
    unit->setStopATFlag(true);
    unit->updateMP(0.5f);
    EXPECT_EQ(unit->getMP(), 105.0f) << "stopped";
    // The flag is taken back before the sleep is added. Otherwise the last check would pass
    // because of the flag and say nothing about the abnormal.
    unit->setStopATFlag(false);
    unit->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::SLEEP, 10, 3, 0.0f, 100.0f));
    unit->updateMP(0.5f);
    EXPECT_EQ(unit->getMP(), 105.0f) << "asleep";
}

// Unit and enemy get the same record and the same items, so any difference in their HP comes from
// the scaling for continuous actions.
TEST_F(BattleCharacterTest, DropItemsRecoverAndAreRecordedScaledForContinuousActions)
{
    const Texts master{{"hp", "500"}, {"hp_max", "1000"}, {"re", "100"}};
    BattleUnit* unit = character(1, master, {{"mp", "100"}, {"mp_max", "400"}});
    BattleEnemy* enemy = character<BattleEnemy>(11, master, {{"mp", "100"}, {"mp_max", "400"}});
    // Nine actions in a row are enough to reach the lowest rate, 0.2, so the item worth 100 HP
    // gives the unit only 20.
    for (int i = 0; i < 9; ++i) {
        unit->updateContinuousActionCount();
        enemy->updateContinuousActionCount();
    }
    unit->recoverByDropItem(1, 1);
    enemy->recoverByDropItem(1, 1);
    EXPECT_EQ(unit->getHP(), 520) << "100 at the lowest rate of 0.2";
    EXPECT_EQ(enemy->getHP(), 600) << "only units are scaled";
    // An amount of 0 must not be recorded. The list compared next still holds just the first item,
    // together with the scaled value of 20 and not the unscaled 100.
    unit->recoverByDropItem(0, 1);
    EXPECT_EQ(unit->getAppliedDropItems(), (std::vector<BattleCharacter::AppliedDropItem>{{1, 1, 20.0f}}));

    // Starting again from 0, two actions give a rate of 0.8. Without the reset the count would go
    // on from nine and the MP item would be scaled much lower.
    unit->resetContinuousActionCount();
    unit->updateContinuousActionCount();
    unit->updateContinuousActionCount();
    unit->chargeMPByDropItem(1, 2);
    EXPECT_EQ(unit->getMP(), 124.0f) << "30 at 0.8";
    EXPECT_EQ(unit->getAppliedDropItems().back(), (BattleCharacter::AppliedDropItem{2, 1, 24.0f}));
    unit->clearAppliedDropItems();
    EXPECT_TRUE(unit->getAppliedDropItems().empty());
}

// ---- AT wait -----------------------------------------------------------------------------------

struct ATCase {
    const char* name;
    const char* agility;
    float dt;
    // Seconds that one unit of wait takes, so a smaller number means a faster character.
    float speed;
    int steps;
    // The time left over after whole units were counted, which the next update starts with.
    float carry;
};

std::ostream& operator<<(std::ostream& out, const ATCase& c)
{
    return out << c.name;
}

class BattleCharacterATTest : public BattleCharacterTest, public ::testing::WithParamInterface<ATCase> {};

// Wait moves only in whole units. What is left of the frame time is kept, so short frames lose
// nothing.
TEST_P(BattleCharacterATTest, WaitMovesByWholeUnitsAndCarriesTheRest)
{
    const ATCase& c = GetParam();
    BattleUnit* unit = character(1, {{"hp", "10"}, {"spd", c.agility}}, {{"wait", "500"}});
    EXPECT_NEAR(unit->getProgressSpeed(), c.speed, 1e-7);
    EXPECT_EQ(unit->updateWait(c.dt), c.steps);
    EXPECT_EQ(unit->getWait(), 500.0f - static_cast<float>(c.steps));
    // The wait from before the update stays readable, so a caller can tell where the frame began.
    EXPECT_EQ(unit->getWaitBeforeFrame(), 500.0f);
    EXPECT_NEAR(unit->getElapsedAT(), c.carry, 1e-6);
}

// The expected speeds follow (140 - agility) x 0.0005 s: 40 gives 0.05, 50 gives 0.045 and -60
// gives 0.1. At 140 the difference would be 0 and the speed a division by zero, so it counts as 1
// and gives 0.0005; agility above 140 is treated as 140. At agility 40, 0.12 s counts 2 units and
// carries 0.02 s, while 0.03 s counts none and is carried whole.
INSTANTIATE_TEST_SUITE_P(Speeds, BattleCharacterATTest,
                         ::testing::Values(ATCase{"Agility140CountsTheDistanceAsOne", "140", 0.001f, 0.0005f, 2, 0.0f},
                                           ATCase{"Agility40", "40", 0.12f, 0.05f, 2, 0.02f},
                                           ATCase{"Agility50", "50", 0.1f, 0.045f, 2, 0.01f},
                                           ATCase{"AgilityAbove140IsClamped", "300", 0.001f, 0.0005f, 2, 0.0f},
                                           ATCase{"NegativeAgility", "-60", 0.25f, 0.1f, 2, 0.05f},
                                           ATCase{"LessThanOneUnit", "40", 0.03f, 0.05f, 0, 0.03f},
                                           ATCase{"NoTime", "40", 0.0f, 0.05f, 0, 0.0f}),
                         [](const ::testing::TestParamInfo<ATCase>& info) { return std::string(info.param.name); });

TEST_F(BattleCharacterTest, WaitNeverGoesBelowZero)
{
    BattleUnit* unit = character(1, {{"hp", "10"}, {"spd", "140"}}, {{"wait", "3"}});
    // One second at 0.0005 s a unit is far more than the 3 units left. The return value reports
    // the units counted, not the wait actually taken off.
    EXPECT_GT(unit->updateWait(1.0f), 3);
    EXPECT_EQ(unit->getWait(), 0.0f);
    unit->setWait(-5.0f);
    EXPECT_EQ(unit->getWait(), 0.0f);
    unit->addWait(-5.0f);
    EXPECT_EQ(unit->getWait(), 0.0f);
    EXPECT_EQ(BattleCharacter::validateWait(-1.0f), 0.0f);
}

// The data manager updates every character once a frame; at 60 frames a second the carried time
// keeps the count right however the frames fall.
TEST_F(BattleCharacterTest, ATAtSixtyFramesASecond)
{
    // Clears the shared director before the test, so that the scheduler used here runs no
    // callbacks left by other tests.
    engine::Director::resetForTests();
    BattleUnit* unit =
        character(1, {{"hp", "10"}, {"spd", "50"}, {"re", "100"}}, {{"wait", "500"}, {"mp", "100"}, {"mp_max", "400"}});
    // Zero turns and a wait of 30 make a debuff that runs down together with the character's own
    // wait.
    unit->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, -20, 0, 30.0f, 100.0f));
    // The frame loop drains the autorelease pool; the battle would hold its characters.
    engine::RefPtr<BattleUnit> held(unit);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The unit pointer is also the key of the callback. The same pointer has to be used to
    // unschedule it further down.
    scheduler->scheduleUpdate([unit](float dt) { unit->updateAT(dt); }, unit, 0, false);
    testsupport::FrameDriver frames;
    frames.stepFrames(60);
    // 1 s at 0.045 s a unit: 22 units, 0.01 s carried.
    EXPECT_EQ(unit->getWait(), 478.0f);
    EXPECT_NEAR(unit->getElapsedAT(), 0.01f, 1e-4);
    EXPECT_EQ(heldIn(unit->getBuffEffects()), (std::vector<Held>{{1, -20, 0, 8.0f, 100.0f}}));
    EXPECT_NEAR(unit->getMP(), 110.0f, 1e-3) << "10 MP a second";
    // 1.5 s in all at 0.045 s a unit is 33 whole units, so the wait is 500 - 33 = 467. The 11
    // units of this stretch exceed the 8 that the debuff had left.
    frames.stepFrames(30);
    EXPECT_EQ(unit->getWait(), 467.0f);
    EXPECT_TRUE(unit->getBuffEffects()->count() == 0) << "the debuff's wait ran out";
    // The callback holds a raw pointer to the unit, so it is taken out before the unit can go
    // away.
    scheduler->unscheduleUpdate(unit);
    engine::Director::resetForTests();
}

// While the gauge is stopped no wait units are counted, but the time is not lost: sixty frames add
// up to one second of carried time. The tolerance allows for the rounding of sixty float
// additions.
TEST_F(BattleCharacterTest, StoppedATCarriesAllTheTime)
{
    BattleUnit* unit = character(1, {{"hp", "10"}, {"spd", "40"}}, {{"wait", "500"}});
    unit->setStopATFlag(true);
    for (int i = 0; i < 60; ++i) {
        unit->updateAT(1.0f / 60.0f);
    }
    EXPECT_EQ(unit->getWait(), 500.0f);
    EXPECT_NEAR(unit->getElapsedAT(), 1.0f, 1e-5);
}

// Separates becoming ready from counting down. The first update only changes the status, and
// neither the wait nor the debuff moves during it.
TEST_F(BattleCharacterTest, ReadyOnTheNextUpdateWithoutCountingDown)
{
    BattleUnit* unit = character(1, {{"hp", "10"}, {"spd", "40"}}, {{"wait", "100"}});
    unit->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, -20, 0, 30.0f, 100.0f));
    unit->updateAT(1.01f);
    EXPECT_EQ(unit->getATStatus(), BattleCharacter::AT_STATUS_READY);
    EXPECT_EQ(unit->getWait(), 100.0f);
    EXPECT_EQ(heldIn(unit->getBuffEffects()).at(0).wait, 30.0f);
    // 1.01 s at 0.05 s a unit is 20 units, so 100 becomes 80 and the debuff goes from 30 to 10.
    // Had the time of the first update been carried, 40 units would have passed.
    unit->updateAT(1.01f);
    EXPECT_EQ(unit->getWait(), 80.0f) << "a ready character's wait runs on";
    EXPECT_EQ(heldIn(unit->getBuffEffects()).at(0).wait, 10.0f);

    // Bench and dead characters are updated as well but must not count, so callers need not filter
    // them out.
    BattleUnit* bench = character(7, {{"hp", "10"}}, {{"wait", "300"}});
    BattleUnit* dead = character(2, {{"hp", "0"}}, {{"wait", "300"}});
    bench->updateAT(1.0f);
    dead->updateAT(1.0f);
    EXPECT_EQ(bench->getWait(), 300.0f);
    EXPECT_EQ(dead->getWait(), 300.0f);
}

struct PushCase {
    const char* name;
    BattleCharacter::ATStatus status;
    bool resist;
    // Push-back received before the test's own two pushes. It decides whether they meet the
    // reduced rate.
    float receivedBefore;
    float back;
    float pending;
    // The running total after both pushes, including the first one of 7.
    float received;
};

std::ostream& operator<<(std::ostream& out, const PushCase& c)
{
    return out << c.name;
}

// Runs the same two pushes under different statuses, totals and buffs.
class BattleCharacterPushBackTest : public BattleCharacterTest, public ::testing::WithParamInterface<PushCase> {};

// Pushes by 7 and then by the amount of the row, so a row shows whether the second push replaces,
// keeps or clears a pending one.
TEST_P(BattleCharacterPushBackTest, PendingPushBack)
{
    const PushCase& c = GetParam();
    BattleUnit* unit = character(1, {{"hp", "10"}});
    // Status, resist buff and earlier total must be in place before the pushes, because each push
    // is judged by the state it meets.
    unit->setATStatus(c.status);
    if (c.resist) {
        unit->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::RESIST, 10, 3, 0.0f, 100.0f));
    }
    unit->addTotalWaitBack(c.receivedBefore);
    unit->setWaitBack(7.0f);
    unit->setWaitBack(c.back);
    EXPECT_FLOAT_EQ(unit->getWaitBack(), c.pending);
    EXPECT_FLOAT_EQ(unit->getReceivedTotalWaitBack(), c.received);
}

// In the plain case 5 replaces the pending 7, while the total adds both to 12. A push of 0 leaves
// the 7 pending. With 50 already received, 7 and 5 each shrink to 0.1, giving 50.2, but a push of
// 0.5 stays as it is and gives 50.6. A queued or ready character, or one with the resist buff,
// ends with nothing pending, and neither push enters the total.
INSTANTIATE_TEST_SUITE_P(
    Rules, BattleCharacterPushBackTest,
    ::testing::Values(
        PushCase{"Runs", BattleCharacter::AT_STATUS_RUNNING, false, 0, 5, 5, 12},
        PushCase{"ZeroKeepsTheLastPending", BattleCharacter::AT_STATUS_RUNNING, false, 0, 0, 7, 7},
        PushCase{"OverTheLimitCountsOneTenth", BattleCharacter::AT_STATUS_RUNNING, false, 50, 5, 0.1f, 50.2f},
        PushCase{"SmallPushOverTheLimitStays", BattleCharacter::AT_STATUS_RUNNING, false, 50, 0.5f, 0.5f, 50.6f},
        PushCase{"QueuedClears", BattleCharacter::AT_STATUS_QUEUED, false, 0, 5, 0, 0},
        PushCase{"ReadyClears", BattleCharacter::AT_STATUS_READY, false, 0, 5, 0, 0},
        PushCase{"ResistClears", BattleCharacter::AT_STATUS_RUNNING, true, 0, 5, 0, 0}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

// A restart wait is kept from the first valid setting until it is used or reset.
TEST_F(BattleCharacterTest, RestartWaitIsKeptOnceAndReturnedTo)
{
    BattleUnit* unit = character(1, {{"hp", "10"}}, {{"wait", "120"}});
    unit->restartWait();
    EXPECT_EQ(unit->getWait(), 120.0f) << "nothing kept";
    unit->setRestartWait(-3.0f);
    EXPECT_EQ(unit->getRestartWait(), -1.0f);
    unit->setRestartWait(90.0f);
    // The second value is ignored because 90 is already kept. Overwriting it would lose the wait
    // the character is to return to.
    unit->setRestartWait(40.0f);
    EXPECT_EQ(unit->getRestartWait(), 90.0f);
    unit->setWait(300.0f);
    unit->restartWait();
    EXPECT_EQ(unit->getWait(), 90.0f);
    EXPECT_EQ(unit->getRestartWait(), -1.0f);
    // Using the kept wait has emptied the place, so a new one can be stored, and the reset drops
    // it without touching the current wait.
    unit->setRestartWait(40.0f);
    unit->resetRestartWait();
    EXPECT_EQ(unit->getRestartWait(), -1.0f);
}

TEST_F(BattleCharacterTest, ManyReceivedAttacksDrawAWaitDropFromTheCharactersOwnRolls)
{
    // Two known numbers let the drops be worked out exactly. The character starts reading at
    // position 0, as its random_ref_index says.
    prepareRandomNumbers("0.5,0.25");
    BattleUnit* unit = character(1, {{"hp", "10"}}, {{"wait", "100"}, {"random_ref_index", "0"}});
    // Seven attacks are below the limit and must not draw a number either: the next drop uses 0.5,
    // the first in the list.
    unit->updateWaitForReceivedAttackCount(7);
    EXPECT_EQ(unit->getWait(), 100.0f);
    // Eight attacks draw 0.5, so the drop is 3 + 7 x 0.5 = 6.5 and the wait goes from 100 to 93.5.
    // The second draw is then taken from that reduced wait.
    unit->updateWaitForReceivedAttackCount(8);
    EXPECT_EQ(unit->getWait(), 93.5f) << "3 + 7 x 0.5";
    unit->updateWaitForReceivedAttackCount(12);
    EXPECT_EQ(unit->getWait(), 88.75f) << "3 + 7 x 0.25";
    EXPECT_EQ(unit->getRandomAccessor()->getIndex(), 0) << "wrapped round the two numbers";
}

TEST_F(BattleCharacterTest, AddedWaitAfterContinuousActions)
{
    BattleUnit* unit = character(1, {{"hp", "10"}});
    BattleEnemy* enemy = character<BattleEnemy>(11, {{"hp", "10"}});
    // The index is the number of continuous actions so far. The first action adds nothing, the
    // second adds 50, and only units are charged.
    const std::vector<float> expected{0, 0, 50, 300, 400};
    for (std::size_t count = 0; count < expected.size(); ++count) {
        EXPECT_EQ(unit->getAddedWaitForAfterAction(), expected[count]) << count << " actions";
        EXPECT_EQ(enemy->getAddedWaitForAfterAction(), 0.0f);
        unit->updateContinuousActionCount();
        enemy->updateContinuousActionCount();
    }
    unit->addTotalDamageOfStage(-50);
    EXPECT_EQ(unit->getTotalDamageOfStage(), 0) << "never below 0";
}

// ---- start waits -------------------------------------------------------------------------------

struct StartCase {
    const char* name;
    bool enemy;
    unsigned int number;
    // Start waits by key: units read key 1 and enemies key 2, each at their place within their own
    // group.
    std::map<int, std::vector<float>> waits;
    // The wait held before the wave starts. Only 0 means that none has been set.
    const char* waitBefore;
    float expected;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << c.name;
}

class BattleCharacterStartWaitTest : public BattleCharacterTest, public ::testing::WithParamInterface<StartCase> {};

// Prepares wave index 1 instead of 0, so a character that always read the first wave would find no
// list and get 200.
TEST_P(BattleCharacterStartWaitTest, WaveStartWait)
{
    const StartCase& c = GetParam();
    testsupport::FakeBattle battle;
    battle.setRunningBattleIndex(1);
    battle.setStartWaits(1, c.waits);
    // One branch is cast because pointers to the two classes have no common type of their own. The
    // other branch then converts to the base class.
    BattleCharacter* made = c.enemy ? static_cast<BattleCharacter*>(character<BattleEnemy>(c.number, {{"hp", "10"}}))
                                    : character(c.number, {{"hp", "10"}});
    made->setWait(std::stof(c.waitBefore));
    made->setupBattleStart();
    EXPECT_EQ(made->getWait(), c.expected);
    EXPECT_EQ(made->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
}

// Places past the end of a list wrap round: unit 3 with two waits reads the first one, 150, and
// enemy 15 is the fifth enemy, so with three waits it reads the second, 95. A wait of 0, a list
// that is not there, an empty list and unit number 0 all lead to 200. A wait already set to 75 is
// left alone.
INSTANTIATE_TEST_SUITE_P(
    Lists, BattleCharacterStartWaitTest,
    ::testing::Values(StartCase{"FirstUnit", false, 1, {{1, {150, 0}}}, "0", 150},
                      StartCase{"ZeroIs200", false, 2, {{1, {150, 0}}}, "0", 200},
                      StartCase{"PastTheEndWraps", false, 3, {{1, {150, 0}}}, "0", 150},
                      StartCase{"MissingListIs200", false, 1, {{2, {150}}}, "0", 200},
                      StartCase{"EmptyListIs200", false, 1, {{1, {}}}, "0", 200},
                      StartCase{"AWaitAlreadySetStays", false, 1, {{1, {150}}}, "75", 75},
                      StartCase{"UnitNumberZeroHasNoPlace", false, 0, {{1, {150, 160}}}, "0", 200},
                      StartCase{"EnemiesUseKeyTwo", true, 12, {{1, {150, 160}}, {2, {90, 95, 99}}}, "0", 95},
                      StartCase{"EnemyWrapsToo", true, 15, {{2, {90, 95, 99}}}, "0", 95}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// A resume sets its wave up again. A character whose record says it had the wave's start goes on
// as saved: ready at a wait of 0 it stays ready at 0, with its carried AT time. A wait of 0 before
// the wave's deal (or in a record written before the mark was kept) is a start wait still to come.
TEST_F(BattleCharacterTest, AResumedWaveStartKeepsAReadyWaitOfZero)
{
    struct Case {
        const char* name;
        Texts record;
        float wait;
        BattleCharacter::ATStatus status;
        float elapsedAT;
    };
    // The first two rows differ only in the wave_started mark and the status. With the mark the
    // saved zero and its carried time stand; without it the unit is dealt 150 and the carried time
    // returns to 0, even if the record says ready.
    for (const Case& c : {
             Case{"ready at 0 after its start",
                  {{"wait", "0"}, {"at_status", "2"}, {"wave_started", "1"}, {"at_elapsed_time", "0.00031"}},
                  0.0f,
                  BattleCharacter::AT_STATUS_READY,
                  0.00031f},
             Case{"at 0 before the wave's deal",
                  {{"wait", "0"}, {"at_status", "1"}, {"wave_started", "0"}, {"at_elapsed_time", "0.00031"}},
                  150.0f,
                  BattleCharacter::AT_STATUS_RUNNING,
                  0.0f},
             Case{"a record without the mark",
                  {{"wait", "0"}, {"at_status", "2"}},
                  150.0f,
                  BattleCharacter::AT_STATUS_RUNNING,
                  0.0f},
         }) {
        testsupport::FakeBattle battle;
        battle.setRunningBattleIndex(0);
        battle.setStartWaits(0, {{1, {150.0f, 170.0f}}});
        BattleUnit* unit = character(1, {{"hp", "10"}}, c.record);
        unit->setupBattleStart();
        EXPECT_EQ(unit->getWait(), c.wait) << c.name;
        EXPECT_EQ(unit->getATStatus(), c.status) << c.name;
        EXPECT_FLOAT_EQ(unit->getElapsedAT(), c.elapsedAT) << c.name;
        EXPECT_TRUE(unit->hasStartedRunningWave()) << c.name;
        // Entering the battle follows the wave's set-up on a resume, so it must not deal the start
        // wait a second time or change the status.
        unit->enterBattle();
        EXPECT_EQ(unit->getWait(), c.wait) << c.name << ": entering from a resume keeps the wait";
        EXPECT_EQ(unit->getATStatus(), c.status) << c.name;
        // The mark belongs to one wave. If it survived the change, the next wave would take a wait
        // of 0 for a saved one and deal no start wait.
        unit->setupNextBattle();
        EXPECT_FALSE(unit->hasStartedRunningWave()) << c.name << ": the next wave's start is to come";
    }
}

// The counters a rule reads after an action, the readiness and the wave-start mark come back
// through the quick record (and the full one), so a resumed turn is played with them.
TEST_F(BattleCharacterTest, TheWaveStateComesBackThroughBothRecords)
{
    // The resumed units below run setupBattleStart() again, so the battle has to offer a start
    // wait of 150 that they could wrongly be given.
    testsupport::FakeBattle battle;
    battle.setStartWaits(0, {{1, {150.0f}}});
    for (bool fast : {false, true}) {
        BattleUnit* unit = character(1, {{"hp", "10"}});
        unit->setupBattleStart();
        // The hard case for a resume: a wait of 0 looks like a wave that has not started, and only
        // the saved mark tells the two apart.
        unit->setWait(0.0f);
        // A time with many digits would show any rounding on its way through the file, since the
        // carried time is compared for equality below.
        unit->updateWait(0.0123457f);
        unit->setATStatus(BattleCharacter::AT_STATUS_READY);
        for (int i = 0; i < 3; ++i) {
            unit->updateContinuousActionCount();
        }
        for (int i = 0; i < 8; ++i) {
            unit->updateReceivedAttackCount();
        }
        unit->addTotalWaitBack(12.3f);
        engine::Dictionary* setup = unit->restoredLoadData(battletest::throughSaveFile(unit->saveData()));
        if (fast) {
            // The quick record is laid over the restored full one, so its values win where both
            // have a key.
            setup = unit->restoredLoadDataFast(battletest::throughSaveFile(unit->saveDataFast()), setup);
        }
        // A new object is set up from the dictionary, so nothing can agree merely because it was
        // still in the old one.
        BattleUnit* resumed = BattleUnit::createWithCharacterNumber(1);
        resumed->setupWithData(setup);
        resumed->setupBattleStart();
        EXPECT_EQ(resumed->getWait(), 0.0f) << fast;
        EXPECT_EQ(resumed->getATStatus(), BattleCharacter::AT_STATUS_READY) << fast;
        EXPECT_EQ(resumed->getElapsedAT(), unit->getElapsedAT()) << fast << ": the carried AT time, exactly";
        EXPECT_EQ(resumed->getContinuousActionCount(), 3) << fast;
        EXPECT_EQ(resumed->getReceivedAttackCount(), 8) << fast;
        EXPECT_EQ(resumed->getReceivedTotalWaitBack(), 12.3f) << fast;
        EXPECT_EQ(resumed->getRandomAccessor()->getIndex(), unit->getRandomAccessor()->getIndex()) << fast;
    }
}

// The tutorial has fixed start waits for each wave and place, and no lists are given to the battle
// here. Wave 3 and unit 5 end at 200.
TEST_F(BattleCharacterTest, TutorialStartWaitsByWaveAndPlace)
{
    testsupport::FakeBattle battle;
    struct Case {
        int wave;
        bool enemy;
        unsigned int number;
        float expected;
    };
    const Case cases[] = {
        {0, false, 1, 120}, {0, false, 4, 200}, {1, false, 2, 160}, {2, false, 3, 175}, {0, true, 13, 160},
        {1, true, 11, 140}, {2, true, 11, 145}, {2, true, 12, 200}, {3, false, 1, 200}, {0, false, 5, 200},
    };
    for (const Case& c : cases) {
        battle.setRunningBattleIndex(c.wave);
        BattleCharacter* made = c.enemy
                                    ? static_cast<BattleCharacter*>(character<BattleEnemy>(c.number, {{"hp", "10"}}))
                                    : character(c.number, {{"hp", "10"}});
        made->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, 20, 3, 0.0f, 100.0f));
        made->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::POISON, 20, 3, 0.0f, 100.0f));
        // Unlike the normal wave start, which leaves a wait that is already set, the tutorial
        // start has to overwrite this 33. It also has to clear the buff and the poison added
        // above.
        made->setWait(33.0f);
        made->setupTutoBattleStart(7);
        EXPECT_EQ(made->getWait(), c.expected) << "wave " << c.wave << ", number " << c.number;
        EXPECT_FALSE(made->isAddedBuffEffect());
        EXPECT_FALSE(made->isAddedAbnormalEffect());
    }
}

// ---- life --------------------------------------------------------------------------------------

TEST_F(BattleCharacterTest, DeathAndResurrection)
{
    // The battle must stand before die(), which reports a unit's death to it.
    testsupport::FakeBattle battle;
    // Unit 3 belongs on the field and unit 7 on the bench. Both are put on the field first, so the
    // place after the resurrection must come from the number and not from where the unit died.
    for (unsigned int number : {3u, 7u}) {
        BattleUnit* unit = character(number, {{"hp", "100"}, {"hp_max", "120"}}, {{"mp", "150"}, {"mp_max", "300"}});
        unit->setPositionStatus(BattleCharacter::POSITION_STATUS_FIELD);
        unit->setTargeting(true);
        unit->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, 20, 3, 0.0f, 100.0f));
        unit->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::POISON, 20, 3, 0.0f, 100.0f));
        unit->die();
        EXPECT_EQ(unit->getHP(), 0);
        EXPECT_FALSE(unit->isTargeting());
        EXPECT_FALSE(unit->isAddedBuffEffect());
        EXPECT_FALSE(unit->isAddedAbnormalEffect());
        EXPECT_EQ(unit->getTransformationStatus(), Character::TRANSFORMATION_STATUS_DEAD);
        // Death hides the targeting but remembers it, and this call brings it back. Replacing the
        // remembered value by a plain reset would lose the player's target mark.
        unit->updateAfterTransformationCommand();
        EXPECT_TRUE(unit->isTargeting()) << "targeted again as it was at death";
        unit->setTargeting(false);

        // A resurrection refills HP and MP to their maximum, 120 and 300, not to the 100 and 150
        // the unit started with.
        unit->resurrection();
        EXPECT_EQ(unit->getHP(), 120);
        EXPECT_EQ(unit->getMP(), 300.0f);
        EXPECT_EQ(unit->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
        EXPECT_EQ(unit->getPositionStatus(),
                  number < 6 ? BattleCharacter::POSITION_STATUS_FIELD : BattleCharacter::POSITION_STATUS_BENCH);
    }
    BattleEnemy* enemy = character<BattleEnemy>(11, {{"hp", "10"}});
    // The units that died in the loop have already set this flag, so it is lowered to make the
    // check after the enemy's death mean something.
    battle.needChangeUnitPhase = false;
    enemy->receiveDamage(10);
    EXPECT_FALSE(enemy->isAlive());
    EXPECT_FALSE(battle.needChangeUnitPhase) << "an enemy's death changes no unit";
}

// Fills the state that belongs to a single wave, then checks what the change of wave clears and
// what entering the battle sets.
TEST_F(BattleCharacterTest, WaveAndBattleStarts)
{
    BattleUnit* unit = character(7, {{"hp", "10"}}, {{"mp", "120"}, {"mp_max", "300"}, {"wait", "40"}});
    unit->setTargeting(true);
    unit->setIconPos({3.0f, 4.0f});
    unit->countupElapsedTurn();
    unit->receiveDamage(2);
    unit->updateReceivedAttackCount();
    unit->updateContinuousActionCount();
    unit->setupNextBattle();
    EXPECT_EQ(unit->getWait(), 0.0f);
    EXPECT_EQ(unit->getIconPos().x, 0.0f);
    EXPECT_EQ(unit->getElapsedTurn(), 1);
    EXPECT_EQ(unit->getTotalDamageOfStage(), 0);
    EXPECT_EQ(unit->getReceivedAttackCount(), 0);
    EXPECT_EQ(unit->getContinuousActionCount(), 0);
    // Unit 7 would normally start on the bench, but entering puts it on the field. Since the wait
    // was cleared to 0 and no battle offers a list, it gets 200.
    unit->enterBattle();
    EXPECT_FALSE(unit->isTargeting());
    EXPECT_EQ(unit->getPositionStatus(), BattleCharacter::POSITION_STATUS_FIELD);
    EXPECT_EQ(unit->getWait(), 200.0f) << "no wave waits outside a battle";

    unit->setupTutoByAfterSetup();
    EXPECT_EQ(unit->getMP(), 300.0f);
    // The enemy starts from the same MP values as the unit, so its unchanged 120 shows that the
    // tutorial refills only units.
    BattleEnemy* enemy = character<BattleEnemy>(11, {{"hp", "10"}}, {{"mp", "120"}, {"mp_max", "300"}});
    enemy->setupTutoByAfterSetup();
    EXPECT_EQ(enemy->getMP(), 120.0f);
}

// ---- save records ------------------------------------------------------------------------------

// The unit of the fixtures: outside a battle (so with the default command), hurt, with one buff,
// one abnormal, a wait part-way through a unit and a known random position.
BattleUnit* kit()
{
    // The random position is a top-level key, while the name and the stats go into the nested
    // character_data dictionary, the shape that setupWithData() reads.
    engine::Dictionary* data = battletest::textDictionary({{"random_ref_index", "42"}});
    data->setObject(battletest::textDictionary({{"name", "Kit"},
                                                {"m_card_id", "10020"},
                                                {"atk_type", "1"},
                                                {"hp", "300"},
                                                {"hp_max", "320"},
                                                {"re", "100"},
                                                {"spd", "40"},
                                                {"attribute", "4"},
                                                {"mp", "150"},
                                                {"mp_max", "50"}}),
                    "character_data");
    BattleUnit* unit = BattleUnit::createWithCharacterNumber(2);
    unit->setupWithData(data);
    unit->receiveDamage(20);
    // Adds no MP, but a charge also applies the limits, so the saved MP is one that has been
    // through them.
    unit->chargeMP(0);
    unit->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, 20, 3, 0.0f, 100.0f));
    unit->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::POISON, 30, 2, 0.0f, 80.0f));
    unit->setWait(180.5f);
    // At agility 40 a wait unit takes 0.05 s, so 0.25 s would normally count 5 units. The flag is
    // raised around this one update so that the time is carried while the wait stays at 180.5.
    unit->setStopATFlag(true);
    unit->updateWait(0.25f);
    unit->setStopATFlag(false);
    unit->setIconPos({12.5f, -3.0f});
    unit->countupElapsedTurn();
    return unit;
}

// Compares both records with stored files, so a changed key, type or value fails here even if
// saving and loading still agree with each other. A deliberate change of the format needs new
// fixtures.
TEST_F(BattleCharacterTest, SavedRecordsMatchTheirFixtures)
{
    BattleUnit* unit = kit();
    for (const auto& [save, fixture] : {std::pair{unit->saveData(), "sv_battle_unit.plist"},
                                        std::pair{unit->saveDataFast(), "sv_battle_unit_fast.plist"}}) {
        ASSERT_NE(save, nullptr) << fixture;
        // The quick record carries the same file name as the full one, although its fixture has a
        // name of its own.
        EXPECT_EQ(save->getFileName(), "sv_battle_unit.plist");
        engine::Dictionary* expected = battletest::plistFixture(fixture);
        ASSERT_NE(expected, nullptr) << fixture;
        EXPECT_EQ(battletest::canonical(save->getDataDictionary()), battletest::canonical(expected)) << fixture;
    }
    // Number 0 stands for no character, so both methods return null, and callers have to check for
    // that before using the record.
    BattleUnit* nobody = BattleUnit::createWithCharacterNumber(0);
    EXPECT_EQ(nobody->saveData(), nullptr);
    EXPECT_EQ(nobody->saveDataFast(), nullptr);
}

// The quick record holds only changing state. The master record and the number are absent, so on
// its own it is not enough to build a character.
TEST_F(BattleCharacterTest, FastRecordLeavesOutWhatIsNotThere)
{
    BattleUnit* unit = character(1, {{"hp", "10"}});
    unit->setIconPos({5.0f, 5.0f});
    engine::Dictionary* fast = unit->saveDataFast()->getDataDictionary();
    for (const char* absent : {"buff_effects", "abnormal_effects", "icon_pos", "character_data", "character_number"}) {
        EXPECT_FALSE(fast->hasKey(absent)) << absent;
    }
    EXPECT_TRUE(fast->hasKey("random_ref_index"));
    EXPECT_FALSE(
        BattleUnit::createWithCharacterNumber(1)->saveDataFast()->getDataDictionary()->hasKey("random_ref_index"))
        << "never set up: no read position";

    // With no full record to lie over, a new dictionary is made. The text 12.5 becomes a float,
    // and the random position, which the input lacks, is filled in as 0.
    engine::Dictionary* overlaid = unit->restoredLoadDataFast(battletest::textDictionary({{"wait", "12.5"}}), nullptr);
    EXPECT_EQ(battletest::canonical(overlaid), "{random_ref_index=i:0,wait=f:12.5,}");
}

// Two units and a transforming boss of the battle-start fixture play a little, are saved to real
// files (full, and full with quick), read back, restored and set up again: the same characters,
// field by field.
class BattleCharacterRoundTripTest : public BattleCharacterTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The base SetUp() destroys the random list, so it has to run before the numbers are
        // loaded. The commands go into the battle before any character is made, because set-up
        // looks them up there.
        BattleCharacterTest::SetUp();
        prepareRandomNumbers("0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,0.95");
        for (CharacterCommand* command : battletest::commandTableOfBattleJson(kBattleJson)) {
            _battle.addCommand(command);
        }
    }

    // Set up from the data as the battle does it: by number, then from the dictionary.
    static BattleCharacter* made(unsigned int number, engine::Dictionary* data)
    {
        // The number alone decides between unit and enemy, so a restored character gets the same
        // class as the saved one.
        BattleCharacter* character = BattleCharacter::isUnitNumber(number)
                                         ? static_cast<BattleCharacter*>(BattleUnit::createWithCharacterNumber(number))
                                         : BattleEnemy::createWithCharacterNumber(number);
        character->setupWithData(data);
        return character;
    }
    // Save, write, read back, restore (with the quick record laid over) and set up again.
    static BattleCharacter* throughSave(BattleCharacter* original, bool fast)
    {
        // Only the dictionary and the number are handed on, so whatever the new character knows
        // has passed through the file or the original's restore methods.
        engine::Dictionary* full = battletest::throughSaveFile(original->saveData());
        EXPECT_NE(full, nullptr);
        engine::Dictionary* setup = original->restoredLoadData(full);
        if (fast) {
            setup = original->restoredLoadDataFast(battletest::throughSaveFile(original->saveDataFast()), setup);
        }
        return made(original->getCharacterNumber(), setup);
    }

    // A member, so it is constructed before SetUp() fills it and lives through the whole test,
    // including each set-up of a restored character.
    testsupport::FakeBattle _battle;
};

// Compares the characters getter by getter, then their master records and commands. Add a new
// saved value here too, or its loss in a record would go unnoticed.
void expectSameCharacters(BattleCharacter* expected, BattleCharacter* actual, bool fast)
{
    EXPECT_EQ(actual->getCharacterNumber(), expected->getCharacterNumber());
    EXPECT_EQ(actual->getCharacterType(), expected->getCharacterType());
    EXPECT_EQ(actual->getHP(), expected->getHP());
    EXPECT_EQ(actual->getHPMax(), expected->getHPMax());
    EXPECT_EQ(actual->getMP(), expected->getMP());
    EXPECT_EQ(actual->getMPMAX(), expected->getMPMAX());
    EXPECT_EQ(actual->getWait(), expected->getWait());
    EXPECT_EQ(actual->getElapsedTurn(), expected->getElapsedTurn());
    EXPECT_EQ(actual->getTotalDamageOfStage(), expected->getTotalDamageOfStage());
    EXPECT_EQ(actual->isAlive(), expected->isAlive());
    EXPECT_EQ(heldIn(actual->getBuffEffects()), heldIn(expected->getBuffEffects()));
    EXPECT_EQ(heldIn(actual->getAbnormalEffects()), heldIn(expected->getAbnormalEffects()));
    EXPECT_EQ(actual->getTransformationStatus(), expected->getTransformationStatus());
    EXPECT_EQ(actual->isSpecialBoss(), expected->isSpecialBoss());
    battletest::expectSameCharacter(expected->getCharacterData(), actual->getCharacterData(), true);
    engine::Array* expectedCommands = expected->getCharacterData()->getCommands();
    engine::Array* actualCommands = actual->getCharacterData()->getCommands();
    // A different count returns from this helper at once, so the loop below never indexes past the
    // shorter list.
    ASSERT_EQ(actualCommands->count(), expectedCommands->count());
    for (std::size_t i = 0; i < expectedCommands->count(); ++i) {
        battletest::expectSameCommand(static_cast<CharacterCommand*>(expectedCommands->getObjectAtIndex(i)),
                                      static_cast<CharacterCommand*>(actualCommands->getObjectAtIndex(i)));
    }
    // The set-up reads the time carried within a wait unit, to the bit; the AT status only of a
    // character saved ready after its wave's start, which these never had.
    EXPECT_EQ(actual->getATStatus(),
              expected->isAlive() ? BattleCharacter::AT_STATUS_RUNNING : BattleCharacter::AT_STATUS_DEAD);
    EXPECT_EQ(actual->getElapsedAT(), expected->getElapsedAT());
    // The icon position is compared only when the quick record was laid over, so a run with the
    // full record alone makes no claim about it.
    if (fast) {
        EXPECT_EQ(actual->getIconPos().x, expected->getIconPos().x);
        EXPECT_EQ(actual->getIconPos().y, expected->getIconPos().y);
        EXPECT_EQ(actual->getRandomAccessor()->getIndex(), expected->getRandomAccessor()->getIndex());
    }
}

// Runs once with the full record alone and once with the quick one on top, on two units and the
// boss of the first wave.
TEST_P(BattleCharacterRoundTripTest, SaveRestoreAndSetUpGiveTheSameCharacters)
{
    const bool fast = GetParam();
    std::vector<engine::Dictionary*> units = battletest::unitsOfBattleJson(kBattleJson);
    std::vector<engine::Dictionary*> enemies = battletest::enemiesOfBattleJson(kBattleJson, 0);
    std::vector<BattleCharacter*> characters{made(1, units.at(0)), made(2, units.at(1)), made(11, enemies.at(0))};
    // A little play: damage, a debuff that lasts by wait part-way run out, poison, drawn rolls.
    for (BattleCharacter* character : characters) {
        character->receiveDamage(37);
        character->setWait(400.0f);
        character->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::DEFENSE, -30, 2, 0.0f, 80.0f));
        character->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::SPEED, 25, 3, 0.0f, 100.0f));
        character->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::POISON, 10, 3, 0.0f, 90.0f));
        // Half a second of play leaves fractions in the wait time and the MP, which a record that
        // rounds would not bring back.
        for (int frame = 0; frame < 30; ++frame) {
            character->updateAT(1.0f / 60.0f);
        }
        character->chargeMP(33.5f);
        character->countupElapsedTurn();
        character->setIconPos({10.0f, 20.5f});
        // Drawing a roll moves the read position on, so the comparison cannot pass just because
        // both characters stand at the start.
        character->getRandomAccessor()->get<int>(1, 6);
    }
    // Confirms that the play really produced a debuff lasting by wait. If the battle data changed,
    // the round trip would otherwise pass without covering that case.
    ASSERT_EQ(heldIn(characters[0]->getAddedBuffEffects(StatusEffect::Buff::DEFENSE)).at(0).turn, 0)
        << "Aria's record lasts its defense debuffs by wait";
    EXPECT_LT(heldIn(characters[0]->getAddedBuffEffects(StatusEffect::Buff::DEFENSE)).at(0).wait, 150.0f);
    // Set after the play, so the pending transformation reaches the record exactly as set and has
    // to come back with it.
    characters[2]->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);

    for (BattleCharacter* original : characters) {
        SCOPED_TRACE(original->getCharacterData()->getName());
        expectSameCharacters(original, throughSave(original, fast), fast);
    }
}

// Bool() runs the test with false and then true.
INSTANTIATE_TEST_SUITE_P(Records, BattleCharacterRoundTripTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // These become part of the test names, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return std::string(info.param ? "FullAndFast" : "FullOnly");
                         });

// A TEST_F on a parameterised fixture runs once and has no parameter, so neither it nor the two
// that follow may call GetParam().
TEST_F(BattleCharacterRoundTripTest, ARecordSavedAtDeathComesBackAsItsTransformation)
{
    BattleCharacter* boss = made(11, battletest::enemiesOfBattleJson(kBattleJson, 0).at(0));
    // Far more than the boss's HP, so it dies and the record is written in the dead transformation
    // status.
    boss->receiveDamage(999999);
    ASSERT_EQ(boss->getTransformationStatus(), Character::TRANSFORMATION_STATUS_DEAD);
    engine::Dictionary* full = battletest::throughSaveFile(boss->saveData());
    engine::Dictionary* setup = boss->restoredLoadData(full);
    // As the battle resumes a transformation that was under way at the save.
    setup->setObject(engine::Integer::create(1), "hp");
    // The set-up moves one form along: the character comes back as Gorgon II, and the form after
    // it, Gorgon III, becomes its next transformation.
    BattleCharacter* again = made(11, setup);
    EXPECT_EQ(again->getCharacterData()->getName(), "Gorgon II");
    EXPECT_EQ(again->getCharacterData()->getTransformationData()->getName(), "Gorgon III");
    EXPECT_TRUE(again->isAlive());
}

// The maximum decides whether the saved HP is believed. Without it the saved 5 is passed over, and
// 900 of 1250 is taken from the master record.
TEST_F(BattleCharacterRoundTripTest, ARecordWithoutHPMaxTakesHPFromItsMasterRecord)
{
    BattleCharacter* unit = made(1, battletest::unitsOfBattleJson(kBattleJson).at(0));
    engine::Dictionary* saved = unit->saveData()->getDataDictionary();
    saved->removeObjectForKey("hp_max");
    saved->setObject(engine::String::create("5"), "hp");
    engine::Dictionary* setup = unit->restoredLoadData(saved);
    EXPECT_EQ(battletest::canonical(setup->objectForKey("hp")), "i:900");
    EXPECT_EQ(battletest::canonical(setup->objectForKey("hp_max")), "i:1250");
    EXPECT_EQ(made(1, setup)->getHP(), 900);
}

// The full record restores the read position by itself, and a quick record laid over it wins with
// its own 7.
TEST_F(BattleCharacterRoundTripTest, AFullRecordKeepsItsRandomPositionUnderTheQuickOnes)
{
    BattleCharacter* unit = made(1, battletest::unitsOfBattleJson(kBattleJson).at(0));
    engine::Dictionary* setup = unit->restoredLoadData(unit->saveData()->getDataDictionary());
    EXPECT_EQ(made(1, setup)->getRandomAccessor()->getIndex(), unit->getRandomAccessor()->getIndex());
    engine::Dictionary* overlaid =
        unit->restoredLoadDataFast(battletest::textDictionary({{"random_ref_index", "7"}}), setup);
    // The quick values are written into the dictionary that was passed in, so setup has changed as
    // well. Copy it first if the restored full record is still needed.
    EXPECT_EQ(overlaid, setup);
    EXPECT_EQ(made(1, overlaid)->getRandomAccessor()->getIndex(), 7);
    setup->setObject(engine::Integer::create(-4), "random_ref_index");
    // Kept in a variable because a second set-up could draw another position. Both bounds have to
    // be checked on the same draw.
    const int index = made(1, setup)->getRandomAccessor()->getIndex();
    EXPECT_GE(index, 0) << "a negative position is a new random one";
    EXPECT_LT(index, PreparedRandom::getInstance()->size());
}

// Looks for a few lines instead of the whole text, so new keys do not break the test, but the
// indentation and the headings must stay.
TEST_F(BattleCharacterTest, DescriptionListsTheFullRecordAndTheMasterRecord)
{
    const std::string text = kit()->description();
    // rfind() with position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(text.rfind("BattleCharacter :: description {\n", 0), 0u);
    EXPECT_NE(text.find("\n  positoin_status = 3\n"), std::string::npos);
    EXPECT_NE(text.find("\n\nCharacter :: description {\n"), std::string::npos);
    EXPECT_NE(text.find("  name = Kit\n"), std::string::npos);
    // Two closing braces in a row show that the master record's block is nested in the outer one
    // and ends just before it.
    EXPECT_EQ(text.substr(text.size() - 4), "}\n}\n");
}

} // namespace
