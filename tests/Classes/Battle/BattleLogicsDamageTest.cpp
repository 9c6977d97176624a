/*
 * Checks how BattleLogics turns a command into damage, healing, buffs and statuses, and how these
 * then change a character. Many cases set up a small battle in which unit 1 acts on enemy 11, and
 * the random numbers come from a prepared list, so expected values can be worked out by hand. The
 * early tests ask for bare numbers, the middle ones let a command fill a result object, and the
 * late ones apply such a result to its target. Each accessor keeps its own position in the
 * prepared list, so who draws, and how often, is checked too.
 */
#include "Battle/BattleLogics.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/PartyData.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/StatusEffect.h"
#include "BattleRulesFixture.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/platform/UserDefault.h"
#include "support/DebugTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::Texts;
using Cut = BattleActionResultData::DamageCut;
using Result = BattleActionResultData;

// Tests that need more fighters or other records call setUpBattle themselves. They then use static
// methods or a BattleLogics of their own, because _logics is filled only by setUpDuel.
class BattleLogicsDamageTest : public battletest::BattleRulesTest {
protected:
    // Unit 1 attacks enemy 11; both are of attribute 1 unless a case says otherwise.
    void setUpDuel(const Texts& unit, const Texts& enemy, const std::string& randoms = "0.5")
    {
        // A single prepared number answers every draw. With "0.5" the critical roll and the spread
        // after it both see 0.5, and the spread becomes (2 × 0.5 - 1) × 10 % = 0, which leaves the
        // damage as the formula gives it.
        prepareRandomNumbers(randoms);
        Texts unitTexts = {{"atk", "200"}, {"attribute", "1"}};
        // The case's own texts go in behind the defaults, and the later entry of a key counts. An
        // enemy given {"hp", "100"} has 100 HP although 1000 stands earlier in the list. Inserted
        // in front, the case's texts would lose to the defaults.
        unitTexts.insert(unitTexts.end(), unit.begin(), unit.end());
        Texts enemyTexts = {{"def", "100"}, {"attribute", "1"}, {"hp", "1000"}, {"hp_max", "1000"}};
        enemyTexts.insert(enemyTexts.end(), enemy.begin(), enemy.end());
        setUpBattle({unitTexts}, {enemyTexts});
        _logics = BattleLogics::create();
    }

    // Looks the character up on each call, so a test that sets its battle up again inside a loop
    // gets the fighter of the current battle and not one of the round before.
    BattleCharacter* unit() const { return character(1); }
    BattleCharacter* enemy() const { return character(11); }

    // Prepares a result the way the execute methods expect it. The target number must be set
    // because applyActionResultData is handed no character and depends on the result to name it.
    // The cut must be in place before a command runs, as it decides whether the hit can be
    // critical and how low it may go. The default cut is the disabled one, meaning no wall.
    static Result* resultFor(BattleCharacter* target, const Cut& cut = {})
    {
        Result* result = Result::create();
        result->setTargetNumber(static_cast<int>(target->getCharacterNumber()));
        result->setDamageCut(cut);
        return result;
    }

    // Stores the debug switch. A build without the debug tools, where no switch may change a roll,
    // gets every switch on with it.
    static void setSwitch(const char* key, bool on)
    {
        // With all switches stored, an expected value that still holds shows that none of them
        // reaches the roll in such a build. Turning a switch off writes the named key alone.
        if (on && !testsupport::kDebugTools) {
            testsupport::storeEveryDebugSwitch(true);
        }
        engine::UserDefault::getInstance()->setBoolForKey(key, on);
    }

    // A one-target attack of 100 of the type with one absorption entry.
    static CharacterCommand* absorbing(const char* type, const char* code, const char* percentage)
    {
        // The share to absorb travels in "per", while "buf" and "turn" stay 0. A percentage of
        // "50" therefore hands back half of the damage dealt.
        return command({{"type", type},
                        {"target", "1"},
                        {"atk_sum", "100"},
                        {"status", code},
                        {"buf", "0"},
                        {"turn", "0"},
                        {"per", percentage}});
    }

    // Null until setUpDuel has run, so a test that skips it must not call instance methods through
    // this pointer.
    BattleLogics* _logics = nullptr;
};

// ---- normal and fixed damage ------------------------------------------------------------------

struct DamageCase {
    // GoogleTest builds the last part of the test's name from this, so it must be unique within
    // its table and made of letters, digits and underscores. The same holds for the name in the
    // other case tables.
    const char* name;
    const char* attack;
    const char* defense;
    const char* unitAttribute;
    const char* enemyAttribute;
    // Appended behind the test's own command entries and therefore stronger than them: an
    // "atk_sum" of 250 here replaces the 100 set in the test body.
    Texts command;
    // Handed straight to calculateDamage, which makes no critical roll of its own, so the random
    // number below feeds the spread alone.
    bool critical;
    // 0 lowers the damage by 10 %, 0.5 leaves it and 1 raises it by 10 %. A base of 137.5 gives
    // 123, 137 and 151.
    const char* random;
    // The fraction is dropped after the last factor and not before. 137.5 × 1.5 = 206.25 gives
    // 206, while a base cut to 137 first would give 205.
    int expected;
};

class NormalDamageTest : public BattleLogicsDamageTest, public ::testing::WithParamInterface<DamageCase> {};

// The usual row has attack 200 and defence 100: 100 + (200 - 50) × 0.25 = 137.5. An attribute rate
// of 150 % makes 206 of it and one of 50 % makes 68. With attack 1000 and defence 3000 the base
// would be 100 - 125 = -25; it is raised to 1, and a spread of +10 % still leaves 1.
TEST_P(NormalDamageTest, FollowsTheFormula)
{
    const DamageCase& c = GetParam();
    setUpDuel({{"atk", c.attack}, {"attribute", c.unitAttribute}},
              {{"def", c.defense}, {"attribute", c.enemyAttribute}}, c.random);
    // Both attack shares are given because the target kind picks between them. A one-target
    // command reads "atk_sum". The row with target "2" reads "atk" instead, so its 50 counts and
    // its 300 does not: 137.5 × 50 % = 68.75, which gives 68.
    Texts texts = {{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}, {"atk", "100"}};
    texts.insert(texts.end(), c.command.begin(), c.command.end());

    EXPECT_EQ(_logics->calculateDamage(command(texts), unit(), enemy(), c.critical), c.expected);
}

// base = 100 + (attack - defence × 0.5) × 0.25, at least 1; then × command attack, combo,
// attribute (percent), × 1.5 critical, and the spread (2r - 1) × 10 %.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalDamageTest,
    ::testing::Values(
        DamageCase{"Plain", "200", "100", "1", "1", {}, false, "0.5", 137},
        DamageCase{"Critical", "200", "100", "1", "1", {}, true, "0.5", 206},
        DamageCase{"SpreadHigh", "200", "100", "1", "1", {}, false, "1", 151},
        DamageCase{"SpreadLow", "200", "100", "1", "1", {}, false, "0", 123},
        DamageCase{"CommandAttack250", "200", "100", "1", "1", {{"atk_sum", "250"}}, false, "0.5", 343},
        // A several-target command hits with the attack of one hit.
        DamageCase{"SeveralTargetsUseOneHit",
                   "200",
                   "100",
                   "1",
                   "1",
                   {{"target", "2"}, {"atk", "50"}, {"atk_sum", "300"}},
                   false,
                   "0.5",
                   68},
        DamageCase{"FireOnThunder", "200", "100", "1", "3", {}, false, "0.5", 206},
        DamageCase{"FireOnWind", "200", "100", "1", "2", {}, false, "0.5", 68},
        DamageCase{"LightOnDarkness", "200", "100", "5", "6", {}, false, "0.5", 206},
        DamageCase{"DarknessOnLight", "200", "100", "6", "5", {}, false, "0.5", 206},
        DamageCase{"LightOnLight", "200", "100", "5", "5", {}, false, "0.5", 137},
        // The command's own attribute goes before the executor's.
        DamageCase{"CommandAttribute", "200", "100", "2", "3", {{"attribute", "1"}}, false, "0.5", 206},
        // Three times the attack as defence leaves a base of 75, not 1.
        DamageCase{"DefenceThreeTimesAttack", "200", "600", "1", "1", {}, false, "0.5", 75},
        // The base reaches its floor of 1 only from an attack of 792 at that ratio.
        DamageCase{"BaseFloor", "1000", "3000", "1", "1", {}, false, "1", 1},
        DamageCase{"BaseFloorCritical", "800", "2400", "1", "1", {}, true, "0.5", 1},
        // A fixed damage ignores attack, defence, critical and spread; only its own
        // attribute counts (0 rates 100).
        DamageCase{"Fixed", "200", "100", "1", "3", {{"damage", "300"}}, true, "1", 300},
        // Without an attribute of its own it hits whole against every defence attribute, also
        // one the attribute table does not know.
        DamageCase{"FixedOnDefence0", "200", "100", "1", "0", {{"damage", "300"}}, false, "0.5", 300},
        DamageCase{"FixedOnDefence6", "200", "100", "1", "6", {{"damage", "300"}}, false, "0.5", 300},
        DamageCase{"FixedOnDefence7", "200", "100", "1", "7", {{"damage", "300"}}, false, "0.5", 300},
        DamageCase{"FixedOnDefence99", "200", "100", "1", "99", {{"damage", "300"}}, false, "0.5", 300},
        DamageCase{"FixedFire", "9000", "1", "2", "3", {{"damage", "300"}, {"attribute", "1"}}, false, "0", 450}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A combo count of 100 is worth 10 % more damage. The count stays set for both calculations, so
// the difference between them comes from who attacks.
TEST_F(BattleLogicsDamageTest, TheComboRaisesOnlyTheUnitsDamage)
{
    setUpDuel({}, {{"atk", "200"}, {"def", "100"}}, "0.5");
    _manager->getComboData()->setCount(100);
    CharacterCommand* attack = command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}});

    EXPECT_EQ(_logics->calculateDamage(attack, unit(), enemy(), false), 151) << "137.5 × 110 %";
    // The roles are swapped here: the enemy strikes the unit with the same attack of 200 against a
    // defence of 100. This overload takes the figures from the struct. The plain 137 shows that
    // the combo adds nothing to the enemy's hit.
    BattleLogics::DamageCalculationData data{enemy(), unit(), 1, 1, 200, 100, false};
    EXPECT_EQ(BattleLogics::calculateDamage(attack, data), 137);
}

// The executor's attack buff and the target's defence buff are each worked out from the same
// unbuffed 137 and then added or taken away: 137 + 68 - 68 = 137. If they were chained, the
// defence buff would take half of 205, and the result would be 103.
TEST_F(BattleLogicsDamageTest, BuffsAddTheirShareOfTheWholeBase)
{
    setUpDuel({}, {}, "0.5");
    CharacterCommand* attack = command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}});
    unit()->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, 50, 3, 0.0f, 100.0f));
    // int(137 × 50 %) = 68 more.
    EXPECT_EQ(_logics->calculateDamage(attack, unit(), enemy(), false), 205);

    enemy()->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::DEFENSE, 50, 3, 0.0f, 100.0f));
    EXPECT_EQ(_logics->calculateDamage(attack, unit(), enemy(), false), 137) << "the defence buff takes 68 off";
}

// Enemy 12 differs from enemy 11 only by its "dv_def" of 30. That value makes a buff below zero
// count as nothing for it.
TEST_F(BattleLogicsDamageTest, AMinusBuffCountsOnlyWithoutAMasterDebuffValue)
{
    prepareRandomNumbers("0.5");
    setUpBattle({{}}, {{}, {{"dv_def", "30"}}});
    // Both enemies get the same buff of -50, so the different amounts below can come only from the
    // master value.
    for (int number : {11, 12}) {
        character(number)->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::DEFENSE, -50, 3, 0.0f, 100.0f));
    }
    // A lowered defence raises the damage the holder takes.
    EXPECT_EQ(BattleLogics::applyDamageForBuffEffect(137, StatusEffect::Buff::DEFENSE, character(11)), 68);
    // A kind of buff the character does not hold gives 0, and so does a null character. The caller
    // can add the amount without checking first.
    EXPECT_EQ(BattleLogics::applyDamageForBuffEffect(137, StatusEffect::Buff::ATTACK, character(11)), 0);
    EXPECT_EQ(BattleLogics::applyDamageForBuffEffect(137, StatusEffect::Buff::DEFENSE, character(12)), 0);
    EXPECT_EQ(BattleLogics::applyDamageForBuffEffect(137, StatusEffect::Buff::DEFENSE, nullptr), 0);
}

// The attributes 1 to 4 form a ring. 1 beats 3, 3 beats 4, 4 beats 2 and 2 beats 1, each at 150 %,
// and the same pairs the other way round give 50 %. 5 and 6 each beat the other, so neither has a
// weak side. Attribute 0 is neutral in both roles.
TEST(BattleLogicsAttributeTest, RatesOfEveryPair)
{
    // Rows: attack attribute 0 to 6; columns: defence attribute 0 to 6.
    const int expected[7][7] = {
        {100, 100, 100, 100, 100, 100, 100}, {100, 100, 50, 150, 100, 100, 100}, {100, 150, 100, 100, 50, 100, 100},
        {100, 50, 100, 100, 150, 100, 100},  {100, 100, 150, 50, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 150},
        {100, 100, 100, 100, 100, 150, 100},
    };
    for (int attack = 0; attack <= 6; ++attack) {
        for (int defense = 0; defense <= 6; ++defense) {
            EXPECT_EQ(BattleLogics::getRateByAttributes(attack, defense), expected[attack][defense])
                << attack << " on " << defense;
        }
    }
    // The two sides treat unknown values differently. With attack attribute 1, a defence attribute
    // outside 0 to 6 rates 0, which would wipe the damage out, while the unknown attack attribute
    // 9 rates a neutral 100. Swapping the arguments therefore changes more than the ring.
    EXPECT_EQ(BattleLogics::getRateByAttributes(1, 7), 0);
    EXPECT_EQ(BattleLogics::getRateByAttributes(1, -1), 0);
    EXPECT_EQ(BattleLogics::getRateByAttributes(9, 3), 100);
}

// ---- critical ----------------------------------------------------------------------------------

struct CriticalCase {
    const char* name;
    // The chance in percent as it stands in the unit's record. A roll equal to it is still
    // critical.
    const char* critical;
    const char* random;
    bool alwaysOn;
    // Without the switch's effect; the switch makes every roll critical with the debug tools.
    bool expected;
};

class CriticalTest : public BattleLogicsDamageTest, public ::testing::WithParamInterface<CriticalCase> {};

// A random number of 0.25 gives the roll 1 + 25 = 26, which is critical at 26 but not at 25. A
// random number of 1 would give 101 and is held at 100, so a value of 100 is certain. The lowest
// roll is 1, so a value of 0 never succeeds by the roll.
TEST_P(CriticalTest, TheRecordsCriticalAgainstARollOf1To100)
{
    const CriticalCase& c = GetParam();
    setUpDuel({{"cri", c.critical}}, {}, c.random);
    setSwitch(BattleLogics::kAlwaysCriticalKey, c.alwaysOn);

    // With the debug tools the switch wins even at a critical value of 0 and the top roll. Without
    // them the row's own expectation has to stand although the switch is stored.
    EXPECT_EQ(BattleLogics::judgeCritical(unit(), command({{"type", "1"}})),
              c.expected || (c.alwaysOn && testsupport::kDebugTools));
}

// The roll is 1 + int(100 r), at most 100.
INSTANTIATE_TEST_SUITE_P(Table, CriticalTest,
                         ::testing::Values(CriticalCase{"RollEqualsCritical", "26", "0.25", false, true},
                                           CriticalCase{"RollAboveCritical", "25", "0.25", false, false},
                                           CriticalCase{"TopRoll", "99", "1", false, false},
                                           CriticalCase{"Certain", "100", "1", false, true},
                                           CriticalCase{"NoCritical", "0", "0", false, false},
                                           CriticalCase{"SwitchedOn", "0", "1", true, false}),
                         [](const ::testing::TestParamInfo<CriticalCase>& info) {
                             return std::string(info.param.name);
                         });

// The critical value of 100, the lowest possible roll and the switch all speak for a critical
// here. A command with a damage of its own is refused all the same, in either kind of build.
TEST_F(BattleLogicsDamageTest, AFixedDamageCommandIsNeverCritical)
{
    setUpDuel({{"cri", "100"}}, {}, "0");
    setSwitch(BattleLogics::kAlwaysCriticalKey, true);
    EXPECT_FALSE(BattleLogics::judgeCritical(unit(), command({{"type", "1"}, {"damage", "50"}})));
    // The switch is still on at this point, yet an attack without an executor is not critical.
    EXPECT_FALSE(BattleLogics::judgeCritical(nullptr, command({{"type", "1"}})));
    EXPECT_EQ(BattleLogics::judgeCritical(static_cast<Character*>(nullptr), nullptr), testsupport::kDebugTools)
        << "the switch goes first, with the debug tools";
    setSwitch(BattleLogics::kAlwaysCriticalKey, false);
    EXPECT_FALSE(BattleLogics::judgeCritical(static_cast<Character*>(nullptr), nullptr));
}

// ---- the party wall ------------------------------------------------------------------------------

struct WallCase {
    const char* name;
    // What the wall can still take, held as the effect value of its buff and lowered as hits are
    // cut.
    int wall;
    // "3" sets the hits on all targets against the wall as one sum, while "1" puts them to it one
    // after the other.
    const char* targetKind;
    int targets;
    // One cut per target, in the order of the target array: amount cut, state, amount passed, and
    // the rate that passes.
    std::vector<Cut> expected;
    int wallAfter;
};

class WallTest : public BattleLogicsDamageTest, public ::testing::WithParamInterface<WallCase> {};

// For hits taken one by one on a wall of 400, the first 300 is cut whole and leaves 100. The
// second hit loses those 100, lets 200 of its 300 through, and so passes at a rate of 2/3. A wall
// of exactly 300 stops its hit completely and still counts as broken, because nothing of it is
// left.
TEST_P(WallTest, CutsEachHitAndKeepsWhatIsLeft)
{
    const WallCase& c = GetParam();
    // Against the wall an attack of 800 hits for 100 + 800 × 0.25 = 300.
    prepareRandomNumbers("0.5");
    // Three enemies stand in the battle although no row aims at more than two. The sum set against
    // the wall must follow the target array: two hits make 600, where the whole party would make
    // 900.
    setUpBattle({{{"atk", "800"}}}, std::vector<Texts>(3, Texts{}));
    BattleBuffEffect* wall = battletest::buffEffect(StatusEffect::Buff::WALL, c.wall, 3, 0.0f, 100.0f);
    // The wall belongs to the party's pack and not to one character, which is why hits on
    // different enemies wear down the same buff.
    _manager->getPartyData()->referPackByForce(Battle::PartyData::FORCE_ENEMIES).effect.addBuff(wall);
    engine::Array* targets = engine::Array::create();
    for (int i = 0; i < c.targets; ++i) {
        targets->addObject(character(11 + i));
    }
    std::vector<Cut> cuts;

    BattleLogics::createDamageCutEffectDataByTarget(
        cuts, command({{"type", "1"}, {"target", c.targetKind}, {"atk_sum", "100"}, {"atk", "100"}}), character(1),
        targets);

    // A wrong size ends the test here, since the loop below reads the expected cuts by the same
    // index.
    ASSERT_EQ(cuts.size(), c.expected.size());
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        EXPECT_EQ(cuts[i].cutAmount, c.expected[i].cutAmount) << i;
        EXPECT_EQ(cuts[i].state, c.expected[i].state) << i;
        EXPECT_EQ(cuts[i].passedAmount, c.expected[i].passedAmount) << i;
        EXPECT_FLOAT_EQ(cuts[i].passedRate, c.expected[i].passedRate) << i;
    }
    // Working out the cuts already lowers the wall, before any damage is applied. A second call
    // for the same attack would charge the wall twice.
    EXPECT_EQ(wall->getEffectValue(), c.wallAfter);
}

// ENABLE stands for a wall that took the whole hit and has something left. BREAK stands for one
// with nothing left, whether or not part of the hit passed.
constexpr int kEnable = Result::DAMAGE_CUT_STATE_ENABLE;
constexpr int kBreak = Result::DAMAGE_CUT_STATE_BREAK;

INSTANTIATE_TEST_SUITE_P(
    Table, WallTest,
    ::testing::Values(
        // 600 in all against 500: it breaks, 100 passes, each hit keeps 1/6.
        WallCase{
            "AllTargetsBreakIt", 500, "3", 2, {{500, kBreak, 100, 1.0f / 6.0f}, {500, kBreak, 100, 1.0f / 6.0f}}, 0},
        WallCase{"AllTargetsHeld", 1000, "3", 2, {{600, kEnable, 0, 0.0f}, {600, kEnable, 0, 0.0f}}, 400},
        // One cut per target, one after the other on the same wall.
        WallCase{"OneTargetAtATime", 400, "1", 2, {{300, kEnable, 0, 0.0f}, {100, kBreak, 200, 2.0f / 3.0f}}, 0},
        WallCase{"ExactlyUsedUp", 300, "1", 1, {{300, kBreak, 0, 0.0f}}, 0},
        // A wall already down lets everything through.
        WallCase{"AlreadyDown", 0, "1", 1, {{0, kBreak, 300, 1.0f}}, 0}),
    [](const ::testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

// The same vector goes into each call and still holds a single entry afterwards, so the method
// starts afresh and does not append. A target without protection gets a disabled cut instead of
// being left out, which keeps cuts and targets in step.
TEST_F(BattleLogicsDamageTest, OnlyAnAttackWithDamageOnAWalledPartyIsCut)
{
    setUpDuel({}, {}, "0.5");
    engine::Array* targets = engine::Array::create();
    targets->addObject(enemy());
    std::vector<Cut> cuts;
    CharacterCommand* attack = command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}});

    BattleLogics::createDamageCutEffectDataByTarget(cuts, attack, unit(), targets);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0], Cut{}) << "no wall on the enemies' side";

    // A wall on the units' own side does not cut their attack.
    _manager->getPartyData()
        ->referPackByForce(Battle::PartyData::FORCE_UNITS)
        .effect.addBuff(battletest::buffEffect(StatusEffect::Buff::WALL, 500, 3, 0.0f, 100.0f));
    BattleLogics::createDamageCutEffectDataByTarget(cuts, attack, unit(), targets);
    EXPECT_EQ(cuts[0], Cut{});

    // From here the attacked side has a wall, so the plain attack would be cut. The commands below
    // differ from it in type or lack "atk_sum", and each one has to come back with a disabled cut.
    _manager->getPartyData()
        ->referPackByForce(Battle::PartyData::FORCE_ENEMIES)
        .effect.addBuff(battletest::buffEffect(StatusEffect::Buff::WALL, 500, 3, 0.0f, 100.0f));
    for (CharacterCommand* other :
         {command({{"type", "2"}, {"target", "1"}, {"atk_sum", "100"}}), command({{"type", "1"}, {"target", "1"}}),
          command({{"type", "3"}, {"target", "1"}, {"atk_sum", "100"}})}) {
        BattleLogics::createDamageCutEffectDataByTarget(cuts, other, unit(), targets);
        ASSERT_EQ(cuts.size(), 1u);
        EXPECT_EQ(cuts[0], Cut{}) << "type " << other->getType();
    }
    // With no target array the vector comes back empty, and the cut of the call before is gone as
    // well.
    BattleLogics::createDamageCutEffectDataByTarget(cuts, attack, unit(), nullptr);
    EXPECT_TRUE(cuts.empty());
}

// A broken wall passes its rate of each hit, 300 × 1/6 = 50. A wall that held passes nothing, and
// a disabled cut returns the damage unchanged. The floor depends on the cut too: an open hit is
// raised to 1, while behind a wall 0 may stand and only a negative value is lifted to 0.
TEST(BattleLogicsWallTest, TheCutDecidesWhatPassesAndTheFloor)
{
    const Cut disabled;
    const Cut broken{500, kBreak, 100, 1.0f / 6.0f};
    const Cut held{600, kEnable, 0, 0.0f};
    EXPECT_EQ(BattleLogics::applyDamageCutData(300, disabled), 300);
    EXPECT_EQ(BattleLogics::applyDamageCutData(300, broken), 50);
    EXPECT_EQ(BattleLogics::applyDamageCutData(300, held), 0);
    EXPECT_EQ(BattleLogics::adjustMinDamage(0, disabled), 1);
    EXPECT_EQ(BattleLogics::adjustMinDamage(0, held), 0);
    EXPECT_EQ(BattleLogics::adjustMinDamage(-4, broken), 0);
    EXPECT_EQ(BattleLogics::adjustMinDamage(7, disabled), 7);
}

// ---- damage into results -------------------------------------------------------------------------

TEST_F(BattleLogicsDamageTest, AHitBehindAWallIsNeverCriticalAndMayDealNothing)
{
    // A critical value of 100 makes the open hit certainly critical, 137.5 × 1.5 giving 206. If
    // the second hit is not critical, the cut in its result is the reason.
    setUpDuel({{"cri", "100"}}, {}, "0.5");
    CharacterCommand* attack = command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}, {"wait_back", "12"}});

    Result* open = resultFor(enemy());
    _logics->executeAttackCommand(open, attack, unit(), enemy());
    EXPECT_TRUE(open->isCritical());
    EXPECT_EQ(open->getTotalDamageOfTarget(), 206);
    EXPECT_FLOAT_EQ(open->getWaitBack(), 12.0f);
    EXPECT_FALSE(open->isDead());

    Result* walled = resultFor(enemy(), Cut{600, kEnable, 0, 0.0f});
    _logics->executeAttackCommand(walled, attack, unit(), enemy());
    EXPECT_FALSE(walled->isCritical());
    EXPECT_EQ(walled->getTotalDamageOfTarget(), 0);
    // A hit that the wall swallows whole still leaves one damage entry, and the cut travels with
    // it. An empty damage list would mean that there was no hit.
    ASSERT_EQ(walled->getDamages().size(), 1u);
    EXPECT_EQ(walled->getDamages()[0].damageCut, (Cut{600, kEnable, 0, 0.0f}));
}

// All accessors read the same prepared list, each from its own position. One draw too many, or one
// taken from another accessor, would shift the later rolls of a battle, so the positions are
// checked as well as the damage.
TEST_F(BattleLogicsDamageTest, CriticalAndSpreadDrawOnTheExecutorsOwnRolls)
{
    setUpDuel({}, {}, "0.5,1,0");
    _logics->executeAttackCommand(resultFor(enemy()), command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}}),
                                  unit(), enemy());
    EXPECT_EQ(unit()->getRandomAccessor()->getIndex(), 2) << "one critical roll and one spread";
    EXPECT_EQ(enemy()->getRandomAccessor()->getIndex(), 0);
    EXPECT_EQ(_manager->getSystemRandomAccessor()->getIndex(), 0);
    // The next spread is the executor's third number (0), not the stage's first (0.5).
    EXPECT_EQ(
        _logics->calculateDamage(command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}}), unit(), enemy(), false),
        123);
}

// Damage equal to the HP is enough: 137 against 137 marks the result dead, and 136 does not. The
// two results can be tried in turn because filling a result leaves the enemy's HP alone.
TEST_F(BattleLogicsDamageTest, ADamageThatReachesTheHPMarksTheResultDead)
{
    setUpDuel({}, {{"hp", "137"}, {"hp_max", "137"}}, "0.5");
    Result* result = resultFor(enemy());
    _logics->executeDamageAndDrop(result, command({{"type", "1"}, {"target", "1"}, {"atk_sum", "100"}}), unit(),
                                  enemy());
    EXPECT_TRUE(result->isDead());
    Result* low = resultFor(enemy());
    BattleLogics::addDamageToResult(low, enemy(), 136, Cut{});
    EXPECT_FALSE(low->isDead());
    // A disabled cut keeps even a zero damage at 1.
    Result* tiny = resultFor(enemy());
    // The command has no "atk_sum", so its share of the attack is 0 and only the floor makes a hit
    // of it.
    _logics->executeDamageAndDrop(tiny, command({{"type", "1"}, {"target", "1"}}), unit(), enemy());
    EXPECT_EQ(tiny->getTotalDamageOfTarget(), 1);
}

// ---- recovery ----------------------------------------------------------------------------------

struct RecoveryCase {
    const char* name;
    // The healer's recovery in percent. The formula adds 15 to it, so 85 heals the whole maximum
    // before the other factors.
    const char* recovery;
    const char* targetHPMax;
    Texts command;
    int combo;
    int expected;
};

class RecoveryTest : public BattleLogicsDamageTest, public ::testing::WithParamInterface<RecoveryCase> {};

// (50 + 15) % of 1000 is 650, and a combo of 100 makes it 715. A maximum of 1 gives 0.65, which is
// raised to 1, and so is the 0 of a command without any attack share. A command with its own
// damage heals exactly that amount, here 120 in spite of the combo.
TEST_P(RecoveryTest, HealsByTheTargetsMaximum)
{
    const RecoveryCase& c = GetParam();
    prepareRandomNumbers("0.5");
    // The maximum HP is given to the target and not to the healer, so a formula that read the
    // healer's would miss the expected values. Starting at 1 HP, the target is hurt in each row.
    setUpBattle({{{"re", c.recovery}}, {{"hp", "1"}, {"hp_max", c.targetHPMax}}}, {{}});
    _manager->getComboData()->setCount(c.combo);
    Texts texts = {{"type", "2"}, {"target", "1"}, {"atk_sum", "100"}};
    texts.insert(texts.end(), c.command.begin(), c.command.end());
    BattleLogics* logics = BattleLogics::create();
    Result* result = resultFor(character(2));

    logics->executeRecoveryCommand(result, command(texts), character(1), character(2));

    EXPECT_EQ(result->getTotalRecoveryOfTarget(), c.expected);
}

// int(HP max × (recovery + 15) × command attack × combo), each in percent.
INSTANTIATE_TEST_SUITE_P(Table, RecoveryTest,
                         ::testing::Values(RecoveryCase{"Plain", "50", "1000", {}, 0, 650},
                                           RecoveryCase{"HalfAttack", "85", "1000", {{"atk_sum", "50"}}, 0, 500},
                                           RecoveryCase{"Combo", "50", "1000", {}, 100, 715},
                                           RecoveryCase{"Fixed", "50", "1000", {{"damage", "120"}}, 100, 120},
                                           RecoveryCase{"AtLeastOne", "50", "1", {}, 0, 1},
                                           RecoveryCase{"NoAttackStillOne", "50", "1000", {{"atk_sum", "0"}}, 0, 1}),
                         [](const ::testing::TestParamInfo<RecoveryCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- absorption -------------------------------------------------------------------------------

TEST_F(BattleLogicsDamageTest, HPAbsorptionReturnsItsShareOfTheDamage)
{
    // Commands of type 11 and type 8 run through different methods but must agree. The target
    // takes the full 137, and the share for the executor is booked in the same result, beside the
    // damage.
    setUpDuel({}, {}, "0.5");
    Result* byAttack = resultFor(enemy());
    _logics->executeAttackPlusCommand(byAttack, absorbing("11", "abs_hp", "50"), unit(), enemy());
    Result* bySpecial = resultFor(enemy());
    _logics->executeSpecialCommand(bySpecial, absorbing("8", "abs_hp", "50"), unit(), enemy());

    for (Result* result : {byAttack, bySpecial}) {
        EXPECT_EQ(result->getTotalDamageOfTarget(), 137);
        EXPECT_EQ(result->getTotalRecoveryOfExecutor(), 68) << "int(137 × 50 %)";
    }
}

// The drain is first worked out like ordinary damage, 137, and then booked as MP damage. The
// executor's share is int(137 × 40 %) = int(54.8) = 54.
TEST_F(BattleLogicsDamageTest, MPAbsorptionReplacesTheHPDamage)
{
    // The enemy would die of the HP damage; the MP drain takes its place, death included.
    setUpDuel({}, {{"hp", "100"}, {"hp_max", "100"}}, "0.5");
    Result* result = resultFor(enemy());
    _logics->executeAttackPlusCommand(result, absorbing("11", "abs_mp", "40"), unit(), enemy());
    // A total of -1 says that the result has no entry of this kind. A hit that dealt nothing would
    // read 0.
    EXPECT_EQ(result->getTotalDamageOfTarget(), -1) << "no HP damage is left";
    EXPECT_EQ(result->getTotalMPDamageOfTarget(), 137);
    EXPECT_EQ(result->getTotalMPRecoveryOfExecutor(), 54);
    EXPECT_FALSE(result->isDead());
    EXPECT_FALSE(result->isCritical());

    Result* special = resultFor(enemy());
    _logics->executeSpecialCommand(special, absorbing("8", "abs_mp", "40"), unit(), enemy());
    EXPECT_EQ(special->getTotalMPDamageOfTarget(), 137);
    EXPECT_EQ(special->getTotalMPRecoveryOfExecutor(), 54);
    Result* plain = resultFor(enemy());
    _logics->executeSpecialCommand(plain, absorbing("8", "", "0"), unit(), enemy());
    EXPECT_TRUE(plain->getDamages().empty()) << "a special command without an absorption does nothing";
}

// ---- added effects --------------------------------------------------------------------------------

struct ChanceCase {
    const char* name;
    int rate;
    // Subtracted from the rate before the comparison. Where it equals or exceeds the rate, no roll
    // can succeed.
    int resist;
    const char* random;
    bool expected;
};

class EffectChanceTest : public battletest::BattleRulesTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(EffectChanceTest, ARollOf0To100BelowRateMinusResist)
{
    const ChanceCase& c = GetParam();
    prepareRandomNumbers(c.random);
    // The roll needs nothing but an accessor, here one that starts at the first prepared number,
    // so no battle is set up.
    PreparedRandomAccessor accessor(0);
    EXPECT_EQ(BattleLogics::judgeSuccessWithCommandEffect(c.rate, c.resist, &accessor), c.expected);
}

// The roll is int(101 r), at most 100.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectChanceTest,
    ::testing::Values(ChanceCase{"JustBelow", 50, 0, "0.49", true}, ChanceCase{"Equal", 50, 0, "0.5", false},
                      ChanceCase{"ResistLowersTheChance", 50, 20, "0.29", true},
                      ChanceCase{"ResistedRoll", 50, 20, "0.3", false}, ChanceCase{"FullResist", 30, 30, "0", false},
                      ChanceCase{"OverResisted", 10, 30, "0", false},
                      ChanceCase{"CertainButTopRoll", 100, 0, "1", false}, ChanceCase{"Certain", 100, 0, "0.99", true}),
    [](const ::testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.name); });

TEST_F(BattleLogicsDamageTest, BuffEntriesLandByTheirSignAndTheTargetsDebuffWait)
{
    // Every roll is 100, so only certain hits land.
    setUpDuel({}, {{"dw_def", "5"}}, "1");
    // The lists belong together by position: the first entry is attack -30 for 2 turns at 50 %,
    // the second the same for defence. Against rolls of 100, neither lands by chance.
    CharacterCommand* lowering = command(
        {{"type", "1"}, {"target", "1"}, {"status", "atk,def"}, {"buf", "-30,-30"}, {"turn", "2,2"}, {"per", "50,50"}});
    Result* result = resultFor(enemy());
    BattleLogics::addBuffEffectToResult(result, lowering, unit(), enemy());
    // The defence debuff lands on a target still in its debuff wait; the attack one is resisted.
    ASSERT_EQ(result->getAddedBuffs().size(), 1u);
    EXPECT_EQ(result->getAddedBuffs().count(StatusEffect::Buff::DEFENSE), 1u);

    // With the debug tools the switch lets the attack entry land as well, which makes two. Without
    // them the count stays at one, although every switch is stored.
    setSwitch(BattleLogics::kAlwaysBuffEffectKey, true);
    Result* forced = resultFor(enemy());
    BattleLogics::addBuffEffectToResult(forced, lowering, unit(), enemy());
    EXPECT_EQ(forced->getAddedBuffs().size(), testsupport::kDebugTools ? 2u : 1u);
    setSwitch(BattleLogics::kAlwaysBuffEffectKey, false);

    // A raising entry always lands, one turn longer on the caster itself.
    CharacterCommand* raising =
        command({{"type", "3"}, {"target", "1"}, {"status", "atk"}, {"buf", "20"}, {"turn", "2"}, {"per", "0"}});
    // The raising entry has a rate of 0 and meets rolls of 100, so no comparison with a rate could
    // let it through. Entries above zero are simply not rolled for.
    Result* onAlly = resultFor(enemy());
    BattleLogics::addBuffEffectToResult(onAlly, raising, unit(), enemy());
    Result* onSelf = resultFor(unit());
    // Executor and target are the same character here, and that alone turns the 2 turns of the
    // command into 3. The strength of 20 is not changed.
    BattleLogics::addBuffEffectToResult(onSelf, raising, unit(), unit());
    ASSERT_EQ(onAlly->getAddedBuffs().count(StatusEffect::Buff::ATTACK), 1u);
    ASSERT_EQ(onSelf->getAddedBuffs().count(StatusEffect::Buff::ATTACK), 1u);
    EXPECT_EQ(onAlly->getAddedBuffs().at(StatusEffect::Buff::ATTACK)->getEffectiveTurn(), 2);
    EXPECT_EQ(onSelf->getAddedBuffs().at(StatusEffect::Buff::ATTACK)->getEffectiveTurn(), 3);
    EXPECT_EQ(onSelf->getAddedBuffs().at(StatusEffect::Buff::ATTACK)->getEffectValue(), 20);
}

// Poison has 30 - 30 = 0 and a roll of 0 is not below that, so even the best roll misses.
// Paralysis has 10 - 0 = 10 and lands. Regene has a rate of 0 and lands without regard to it.
TEST_F(BattleLogicsDamageTest, AbnormalEntriesEachRollAgainstTheTargetsDefence)
{
    // Rolls 0, 0: poison 30 against defence 30 never lands, paralysis 10 against 0 does.
    setUpDuel({}, {{"def_doku", "30"}}, "0");
    CharacterCommand* status = command({{"type", "5"},
                                        {"target", "1"},
                                        {"status", "doku,mahi,regene"},
                                        {"buf", "10,0,20"},
                                        {"turn", "3,1,2"},
                                        {"per", "30,10,0"}});
    Result* result = resultFor(enemy());
    _logics->executeStatusCommand(result, status, unit(), enemy());
    EXPECT_EQ(result->getAddedAbnormals().count(StatusEffect::Abnormal::POISON), 0u);
    EXPECT_EQ(result->getAddedAbnormals().count(StatusEffect::Abnormal::PARALYSIS), 1u);
    EXPECT_EQ(result->getAddedAbnormals().count(StatusEffect::Abnormal::REGENE), 1u) << "regene always lands";

    // The switch also overrides the target's defence: poison, which no roll could land, joins the
    // other two in a build with the debug tools.
    setSwitch(BattleLogics::kAlwaysAbnormalEffectKey, true);
    Result* forced = resultFor(enemy());
    _logics->executeStatusCommand(forced, status, unit(), enemy());
    EXPECT_EQ(forced->getAddedAbnormals().size(), testsupport::kDebugTools ? 3u : 2u);
}

TEST_F(BattleLogicsDamageTest, RemovalCommandsListWhatTheyRemove)
{
    // Neither fighter holds a buff or status here, yet the removal lists below are filled. They
    // come from the command and not from what the target has at the moment.
    setUpDuel({}, {}, "0.5");
    // A dispel removes the plus buffs and regene; a cure the minus buffs and the harmful statuses.
    Result* dispel = resultFor(enemy());
    _logics->executeDeBuffCommand(dispel, command({{"type", "4"}, {"target", "1"}, {"status", "atk"}}), unit(),
                                  enemy());
    EXPECT_FALSE(dispel->getAddedRemovalBuffs().empty());
    EXPECT_TRUE(dispel->getDamages().empty()) << "no damage parameters, no hit";
    for (const auto& [id, buff] : dispel->getAddedRemovalBuffs()) {
        // An effect to be removed is listed as an ordinary effect object with 0 turns.
        EXPECT_EQ(buff->getEffectiveTurn(), 0) << id;
    }

    // The same dispel with an "atk_sum" also strikes, and for the full 137. The damage parameters
    // decide whether there is a hit, not the type of the command.
    Result* hittingDispel = resultFor(enemy());
    _logics->executeDeBuffCommand(hittingDispel,
                                  command({{"type", "4"}, {"target", "1"}, {"atk_sum", "100"}, {"status", "atk"}}),
                                  unit(), enemy());
    EXPECT_EQ(hittingDispel->getTotalDamageOfTarget(), 137);

    Result* cure = resultFor(unit());
    _logics->executeStatusRecoveryCommand(
        cure, command({{"type", "6"}, {"target", "1"}, {"atk_sum", "100"}, {"status", "doku"}}), unit(), unit());
    EXPECT_FALSE(cure->getAddedRemovalAbnormals().empty());
    EXPECT_GT(cure->getTotalRecoveryOfTarget(), 0) << "with damage parameters a cure also heals";
}

// ---- poison and regene ------------------------------------------------------------------------

TEST_F(BattleLogicsDamageTest, PoisonAndRegeneSpreadFrom95To105Percent)
{
    struct Case {
        const char* random;
        int poison;
        int regene;
    };
    // Base HP max 1000, poison value 10 %, regene percentage 20 %.
    for (const Case& c : {Case{"0.5", 100, 200}, Case{"0", 95, 190}, Case{"1", 105, 210}}) {
        // The battle is built anew in each round, so both calculations draw the round's own
        // number. 0 gives 95 % of the value, 0.5 the value itself and 1 gives 105 %.
        setUpDuel({{"hp", "1000"}, {"hp_max", "1000"}}, {}, c.random);
        // Poison reads its share from the effect's value and regene from its percentage. The
        // number each should ignore is set to something else, so a mix-up would show: poison would
        // take 500 instead of 100, and regene would restore nothing.
        BattleAbnormalEffect* poison = battletest::abnormalEffect(StatusEffect::Abnormal::POISON, 10, 3, 0.0f, 50.0f);
        BattleAbnormalEffect* regene = battletest::abnormalEffect(StatusEffect::Abnormal::REGENE, 0, 3, 0.0f, 20.0f);
        EXPECT_EQ(BattleLogics::calculatePoisonDamage(unit()->getCharacterData(), poison, unit()->getRandomAccessor()),
                  c.poison)
            << c.random;
        EXPECT_EQ(BattleLogics::calculateRegeneValue(unit()->getCharacterData(), regene, unit()->getRandomAccessor()),
                  c.regene)
            << c.random;
    }
    EXPECT_EQ(BattleLogics::calculatePoisonDamage(nullptr, nullptr, nullptr), 0);
}

// ---- applying a result -------------------------------------------------------------------------

TEST_F(BattleLogicsDamageTest, APlayedResultChangesItsTarget)
{
    // The MP starts below its maximum, so the sum 300 - 120 + 20 = 200 is not distorted by a limit
    // at either end.
    setUpDuel({}, {{"mp", "300"}, {"mp_max", "400"}}, "0.5");
    enemy()->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, 30, 3, 0.0f, 100.0f));
    Result* result = resultFor(enemy());
    result->addDamageToTarget(40, Result::TYPE_DAMAGE);
    result->addDamageToTarget(15, Result::TYPE_RECOVERY);
    result->addDamageToTarget(120, Result::TYPE_DAMAGE_MP);
    result->addDamageToTarget(20, Result::TYPE_RECOVERY_MP);
    result->addBuffEffect(battletest::buffEffect(StatusEffect::Buff::DEFENSE, 25, 2, 0.0f, 100.0f));
    result->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::POISON, 10, 2, 0.0f, 100.0f));
    // A removal finds its buff by the kind alone. The value of 1 and the 0 turns here do not match
    // the held buff of 30 for 3 turns, and it is taken off all the same.
    result->addRemovalBuffEffect(battletest::buffEffect(StatusEffect::Buff::ATTACK, 1, 0, 0.0f, 0.0f));

    BattleLogics::applyActionResultData(result, command({{"type", "1"}}));

    EXPECT_EQ(enemy()->getHP(), 1000 - 40 + 15);
    EXPECT_FLOAT_EQ(enemy()->getMP(), 300.0f - 120.0f + 20.0f) << "the MP damage is taken";
    EXPECT_FALSE(enemy()->isAddedBuffEffect(StatusEffect::Buff::ATTACK));
    EXPECT_TRUE(enemy()->isAddedBuffEffect(StatusEffect::Buff::DEFENSE));
    EXPECT_TRUE(enemy()->isAddedAbnormalEffect(StatusEffect::Abnormal::POISON));

    // A result without MP entries leaves the MP alone (its totals read -1).
    Result* empty = resultFor(enemy());
    // If the totals of -1 were used as amounts, the second result would move the HP and MP. Both
    // have to stay where the first one left them.
    BattleLogics::applyActionResultData(empty, command({{"type", "1"}}));
    EXPECT_FLOAT_EQ(enemy()->getMP(), 200.0f);
    EXPECT_EQ(enemy()->getHP(), 975);
}

// A damage of 10 leaves 990 of the 1000 HP, so it is the dead mark in the result, and not the HP,
// that kills the enemy.
TEST_F(BattleLogicsDamageTest, ADeadResultKillsItsTarget)
{
    setUpDuel({}, {}, "0.5");
    Result* result = resultFor(enemy());
    result->addDamageToTarget(10, Result::TYPE_DAMAGE);
    result->setDead(true);
    BattleLogics::applyActionResultData(result, command({{"type", "1"}}));
    EXPECT_FALSE(enemy()->isAlive());
    // With neither a result nor a command the call has to return without doing anything.
    BattleLogics::applyActionResultData(nullptr, nullptr);
}

// Both conditions are needed. An attack with a damage of 0 does not wake the target, and neither
// does a damage of 10 that comes with a command of type 5.
TEST_F(BattleLogicsDamageTest, SleepEndsOnlyWithDamageFromAnAttack)
{
    struct Case {
        const char* type;
        int damage;
        bool asleep;
    };
    for (const Case& c : {Case{"1", 10, false}, Case{"1", 0, true}, Case{"5", 10, true}}) {
        // A new battle for each case gives a fresh enemy, so neither the sleep nor the lost HP of
        // the round before carries over.
        setUpDuel({}, {}, "0.5");
        enemy()->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::SLEEP, 0, 3, 0.0f, 100.0f));
        Result* result = resultFor(enemy());
        result->addDamageToTarget(c.damage, Result::TYPE_DAMAGE);
        BattleLogics::applyActionResultData(result, command({{"type", c.type}}));
        EXPECT_EQ(enemy()->isAddedAbnormalEffect(StatusEffect::Abnormal::SLEEP), c.asleep)
            << "type " << c.type << ", damage " << c.damage;
    }
}

// A new AT stop moves the wait to 200 and keeps the old 150 as the restart wait. That kept value
// has to survive until the cure, which puts it back.
TEST_F(BattleLogicsDamageTest, AnATStopHoldsTheWaitAndANewOneSetsIt)
{
    setUpDuel({}, {}, "0.5");
    enemy()->setWait(150.0f);
    Result* paralysing = resultFor(enemy());
    paralysing->addAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::PARALYSIS, 0, 2, 0.0f, 100.0f));
    // This looks at what the result is about to add, so it answers true before the enemy is
    // paralysed.
    EXPECT_TRUE(BattleLogics::isContainsATStopAbnormals(paralysing));

    BattleLogics::applyActionResultData(paralysing, command({{"type", "5"}}));
    EXPECT_FLOAT_EQ(enemy()->getWait(), 200.0f);
    EXPECT_FLOAT_EQ(enemy()->getRestartWait(), 150.0f);

    // A later hit while still paralysed keeps the wait and the first kept wait.
    Result* hit = resultFor(enemy());
    // If each result handled the stop as a new one, this hit would store the current 200 over the
    // kept 150, and the cured character would come back at 200.
    hit->addDamageToTarget(5, Result::TYPE_DAMAGE);
    BattleLogics::applyActionResultData(hit, command({{"type", "1"}}));
    EXPECT_FLOAT_EQ(enemy()->getWait(), 200.0f);
    EXPECT_FLOAT_EQ(enemy()->getRestartWait(), 150.0f);

    // Cured, the character returns to the wait it had.
    Result* cure = resultFor(enemy());
    cure->addRemovalAbnormalEffect(battletest::abnormalEffect(StatusEffect::Abnormal::PARALYSIS, 0, 0, 0.0f, 0.0f));
    BattleLogics::applyActionResultData(cure, command({{"type", "6"}}));
    EXPECT_FALSE(enemy()->isAddedAbnormalEffectOfATStop());
    EXPECT_FLOAT_EQ(enemy()->getWait(), 150.0f);
}

// ---- the multi-hit split -----------------------------------------------------------------------

struct SplitCase {
    const char* name;
    int value;
    // A count of 1 or 0 returns the whole value as a single part, so the list is never empty and
    // nothing is divided by zero.
    int count;
    // When false, the parts are equal except for the last, which takes what the division leaves
    // over: 33, 33 and 34.
    bool vary;
    const char* random;
    std::vector<int> expected;
};

class SplitTest : public battletest::BattleRulesTest, public ::testing::WithParamInterface<SplitCase> {};

// The last part is the value minus all parts before it, so the sum is exact whatever the rounding
// does. With variation, each earlier part loses between 5 % at a random number of 0 and 10 % at 1.
// A part of 33 loses int(1.65) = 1 or int(3.3) = 3, which gives 32, 30 and a rest of 38. A value
// of 2 over 4 hits has parts of 0 and a last hit of 2.
TEST_P(SplitTest, PartsAddUpToTheValue)
{
    const SplitCase& c = GetParam();
    prepareRandomNumbers(c.random);
    // The variation draws on the stage's accessor and not on one passed in, so a battle has to
    // exist even though no fighter takes part.
    setUpBattle({{}}, {{}});

    EXPECT_EQ(BattleLogics::divideValueByCount(c.value, c.count, c.vary), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitTest,
                         ::testing::Values(SplitCase{"OneHit", 100, 1, true, "0.5", {100}},
                                           SplitCase{"NoHits", 100, 0, true, "0.5", {100}},
                                           SplitCase{"EvenThree", 100, 3, false, "0.5", {33, 33, 34}},
                                           // Each part but the last loses int(part × 7.5 %), then int(part × 5 %).
                                           SplitCase{"VaryMiddle", 100, 3, true, "0.5", {31, 31, 38}},
                                           SplitCase{"VaryLowThenHigh", 100, 3, true, "0,1", {32, 30, 38}},
                                           SplitCase{"SmallValue", 2, 4, true, "0.5", {0, 0, 0, 2}}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// 1000 over 3 hits gives parts of 333. The number 0 takes off int(16.65) = 16, leaving 317, and
// 0.5 takes off int(24.975) = 24, leaving 309. The rest is 374, and the third prepared number is
// never drawn.
TEST_F(BattleLogicsDamageTest, TheSplitDrawsOnTheStagesRollsAndReplays)
{
    setUpDuel({}, {}, "0,0.5,1");
    const std::vector<int> first = BattleLogics::divideValueByCount(1000, 3, true);
    EXPECT_EQ(_manager->getSystemRandomAccessor()->getIndex(), 2) << "one draw per part but the last";
    // The split leaves the fighters' own rolls alone, so dividing a damage for display or play
    // does not change a later critical or spread roll.
    EXPECT_EQ(unit()->getRandomAccessor()->getIndex(), 0);
    // A stage resumed at the saved position draws the same numbers.
    _manager->getStageData()->setupRandomAccessor(battletest::textDictionary({{"random_ref_index", "0"}}));
    EXPECT_EQ(BattleLogics::divideValueByCount(1000, 3, true), first);
    EXPECT_EQ(first, (std::vector<int>{317, 309, 374}));
}

} // namespace
