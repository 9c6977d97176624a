/*
 * Runs the target pickers on a small staged battle whose random numbers are fixed beforehand, and
 * compares the numbers of the picked characters, in pick order, with those worked out by hand. A
 * case sets up the parties, then taps, kills or loads characters with effects, and then calls
 * pick, which builds a command from texts and hands it to the picker of its type. The picks of one
 * case draw from the same list of random numbers, so where a list holds several numbers the order
 * of the calls decides the result. The last case leaves the pickers aside and calls the filters
 * directly.
 */
#include "Battle/BattleTargetPicker.h"
#include "Battle/AttackTargetPicker.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/BuffRecoveryTargetPicker.h"
#include "Battle/StatusEffect.h"
#include "Battle/TargetRestrictor.h"
#include "BattleRulesFixture.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using battletest::numbersOf;
using battletest::Texts;
using Numbers = std::vector<unsigned int>;

// The picker of each command type, as the battle rules choose it; the cases of a type without one
// use the buff-and-recovery picker.
BattleTargetPicker* pickerFor(int type)
{
    // A null result means the battle rules name no picker for this type, and the fallback below
    // takes over.
    if (BattleTargetPicker* picker = BattleTargetPicker::createForCommandType(type)) {
        return picker;
    }
    return BuffRecoveryTargetPicker::create();
}

// Three units (1 to 3) against three enemies (11 to 13), every one at 100 of 100 HP unless a case
// changes it.
class BattleTargetPickerTest : public battletest::BattleRulesTest {
protected:
    // The randoms are a comma-separated list, used in order and begun again once it runs out. A
    // single number such as "0.5" therefore answers every draw of a case. An empty entry in units
    // or enemies leaves that character at its defaults.
    void setUpParties(const std::string& randoms, const std::vector<Texts>& units = {{}, {}, {}},
                      const std::vector<Texts>& enemies = {{}, {}, {}})
    {
        prepareRandomNumbers(randoms);
        setUpBattle(units, enemies);
    }

    // The command's texts choose the picker through their type, while the action only says who
    // acts. The result keeps the order of the picks and repeats a number when a character is hit
    // more than once.
    Numbers pick(int executor, const Texts& texts)
    {
        CharacterCommand* made = command(texts);
        BattleActionData* action = BattleActionData::create();
        action->setActionCharaNumber(executor);
        return numbersOf(pickerFor(made->getType())->pickupTargets(action, made));
    }

    // Gives the character a buff of this id and value. The other arguments are the same in each
    // case, so carried buffs differ only in kind and amount.
    void carry(int number, int buffId, int value)
    {
        character(number)->addBuffEffect(battletest::buffEffect(buffId, value, 3, 0.0f, 100.0f));
    }

    void carryAbnormal(int number, int abnormalId)
    {
        character(number)->addAbnormalEffect(battletest::abnormalEffect(abnormalId, 10, 3, 0.0f, 100.0f));
    }
};

// ---- the table of kinds ------------------------------------------------------------------------

struct PickCase {
    // Ends up as the name of the generated test, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    int executor;
    Texts command;
    // The number of the character the player tapped, with 0 for no tap.
    int tapped;
    // Characters that die after the tap and before the pick.
    std::vector<int> dead;
    const char* randoms;
    // Numbers in pick order. An empty list means the picker found no target.
    Numbers expected;
};

class PickTableTest : public BattleTargetPickerTest, public ::testing::WithParamInterface<PickCase> {};

// Runs one row of the table below on a fresh battle of three against three.
TEST_P(PickTableTest, PicksTheTargetsOfTheKind)
{
    const PickCase& c = GetParam();
    setUpParties(c.randoms);
    if (c.tapped != 0) {
        // The tap comes before the deaths, so a row can have the tapped character die while still
        // marked. With 12 tapped and then dead, the attack falls back to 11, the first enemy
        // alive.
        _manager->setTargetingCharacter(c.tapped);
    }
    for (int number : c.dead) {
        character(number)->die();
    }
    EXPECT_EQ(pick(c.executor, c.command), c.expected);
}

// Uniform picks take int(count × r); an enemy's attack picks by equal weights of 33 each, with x =
// 1 + 98 r: r 0.1 the first, 0.5 the second, 0.9 the third candidate.
INSTANTIATE_TEST_SUITE_P(
    Table, PickTableTest,
    ::testing::Values(
        PickCase{"UnitAttackFirstEnemy", 1, {{"type", "1"}, {"target", "1"}}, 0, {}, "0.9", {11}},
        PickCase{"UnitAttackTappedEnemy", 1, {{"type", "1"}, {"target", "1"}}, 12, {}, "0.9", {12}},
        PickCase{"TappedEnemyJustDied", 1, {{"type", "1"}, {"target", "1"}}, 12, {12}, "0.9", {11}},
        PickCase{"FirstEnemyDown", 2, {{"type", "11"}, {"target", "1"}}, 0, {11}, "0.9", {12}},
        PickCase{"UnitMultiAttackTappedFirst",
                 1,
                 {{"type", "1"}, {"target", "2"}, {"num", "3"}},
                 13,
                 {},
                 "0.5,0.9",
                 {13, 12, 13}},
        PickCase{"UnitMultiAttackUniform", 1, {{"type", "1"}, {"target", "2"}, {"num", "2"}}, 0, {}, "0,0.5", {11, 12}},
        PickCase{"EnemyTwoHitsMayRepeat", 11, {{"type", "1"}, {"target", "2"}, {"num", "2"}}, 0, {}, "0.1,0.1", {1, 1}},
        PickCase{"EnemyTwoHitsWeighted", 11, {{"type", "1"}, {"target", "2"}, {"num", "2"}}, 0, {}, "0.5,0.9", {2, 3}},
        // An enemy never follows the player's tap.
        PickCase{"EnemyIgnoresTheTap", 12, {{"type", "1"}, {"target", "1"}}, 3, {}, "0.1", {1}},
        PickCase{"EnemySkipsTheDead", 12, {{"type", "11"}, {"target", "1"}}, 0, {1}, "0.1", {2}},
        PickCase{"AllEnemies", 1, {{"type", "1"}, {"target", "3"}}, 12, {12}, "0.5", {11, 13}},
        PickCase{"Self", 2, {{"type", "3"}, {"target", "0"}, {"status", "atk"}, {"buf", "10"}}, 0, {}, "0.5", {2}},
        PickCase{"UnknownKind", 1, {{"type", "1"}, {"target", "7"}}, 0, {}, "0.5", {}},
        PickCase{"NoOpponentLeft", 11, {{"type", "1"}, {"target", "1"}}, 0, {1, 2, 3}, "0.5", {}},
        PickCase{"HealAll", 1, {{"type", "2"}, {"target", "3"}}, 0, {3}, "0.5", {1, 2}},
        PickCase{"PartyEffectTapped",
                 1,
                 {{"type", "14"}, {"target", "1"}, {"status", "atk"}, {"buf", "10"}},
                 3,
                 {},
                 "0.5",
                 {3}},
        PickCase{"SpecialOfAnEnemyIsRandom", 13, {{"type", "8"}, {"target", "1"}}, 0, {}, "0.5", {2}},
        PickCase{"SpecialOfAUnitTakesTheFirst", 1, {{"type", "8"}, {"target", "1"}}, 0, {}, "0.5", {11}},
        PickCase{"EnemyStatusTwice",
                 11,
                 {{"type", "5"}, {"target", "1"}, {"num", "2"}, {"status", "doku"}},
                 0,
                 {},
                 "0,0.99",
                 {1, 3}},
        PickCase{"UnitStatusThreeTimesOnTheTapped",
                 1,
                 {{"type", "5"}, {"target", "1"}, {"num", "3"}, {"status", "mahi"}},
                 12,
                 {},
                 "0.5",
                 {12, 12, 12}}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// ---- narrowing by HP and by status effects ---------------------------------------------------

TEST_F(BattleTargetPickerTest, AHealGoesToTheWeakestOrTheTappedAlly)
{
    // Units 2 and 3 share the lowest share of HP, 40 of 100, so only party order separates them.
    setUpParties("0.5", {{{"hp", "80"}}, {{"hp", "40"}}, {{"hp", "40"}}});
    EXPECT_EQ(pick(1, {{"type", "2"}, {"target", "1"}}), (Numbers{2})) << "equal percentages: party order";
    EXPECT_EQ(pick(1, {{"type", "12"}, {"target", "1"}}), (Numbers{2}));
    // A tap outranks need: unit 1 has 80 HP, yet it is healed before the two units at 40.
    _manager->setTargetingUnit(1);
    EXPECT_EQ(pick(3, {{"type", "2"}, {"target", "1"}}), (Numbers{1}));
    // An enemy heals its own side.
    EXPECT_EQ(pick(11, {{"type", "2"}, {"target", "1"}}), (Numbers{11}));
}

// Checks that the candidates are first narrowed to allies lacking the command's buff, and that
// this narrowing is dropped when it would leave nobody.
TEST_F(BattleTargetPickerTest, ABuffPrefersAlliesWithoutIt)
{
    setUpParties("0.5");
    const Texts raising = {{"type", "3"}, {"target", "1"}, {"status", "atk"}, {"buf", "20"}};
    // With 1 and 3 carrying the buff, unit 2 is the only candidate, and int(1 × 0.5) = 0 picks it.
    carry(1, StatusEffect::Buff::ATTACK, 20);
    carry(3, StatusEffect::Buff::ATTACK, 20);
    EXPECT_EQ(pick(1, raising), (Numbers{2}));
    // When every ally carries it, all of them are candidates again: int(3 × 0.5) is the second.
    carry(2, StatusEffect::Buff::ATTACK, 20);
    EXPECT_EQ(pick(1, raising), (Numbers{2}));
    // Target 3 takes the whole side, so carrying the buff already excludes nobody.
    EXPECT_EQ(pick(1, {{"type", "3"}, {"target", "3"}, {"status", "atk"}, {"buf", "20"}}), (Numbers{1, 2, 3}));
    // A lowering buff goes to the opponents.
    EXPECT_EQ(pick(1, {{"type", "3"}, {"target", "1"}, {"status", "def"}, {"buf", "-20"}}), (Numbers{12}));
}

// Type 4 looks for its target among the opponents and type 6 among the executor's own side. Both
// prefer a character that has something to remove.
TEST_F(BattleTargetPickerTest, RemovalsGoToCharactersThatCarryWhatTheyRemove)
{
    setUpParties("0.5");
    // Without this buff the draw of 0.5 would give 12, the middle enemy, so picking 13 shows that
    // the buff decided.
    carry(13, StatusEffect::Buff::ATTACK, 30);
    EXPECT_EQ(pick(1, {{"type", "4"}, {"target", "1"}, {"status", "atk"}}), (Numbers{13}));
    carryAbnormal(1, StatusEffect::Abnormal::POISON);
    EXPECT_EQ(pick(2, {{"type", "6"}, {"target", "1"}, {"status", "doku"}}), (Numbers{1}));
    // Nobody carries anything to remove: a uniform pick of all.
    EXPECT_EQ(pick(11, {{"type", "6"}, {"target", "1"}, {"status", "doku"}}), (Numbers{12}));
}

// For type 5 the status code decides the side: regene goes to the executor's own side and doku to
// the other. The side is relative to the executor, so an enemy's regene reaches 11 to 13.
TEST_F(BattleTargetPickerTest, RegeneGoesToTheOwnSideAndOtherStatusesToTheOpponents)
{
    setUpParties("0");
    EXPECT_EQ(pick(2, {{"type", "5"}, {"target", "3"}, {"status", "regene"}}), (Numbers{1, 2, 3}));
    EXPECT_EQ(pick(2, {{"type", "5"}, {"target", "3"}, {"status", "doku"}}), (Numbers{11, 12, 13}));
    EXPECT_EQ(pick(11, {{"type", "5"}, {"target", "3"}, {"status", "regene"}}), (Numbers{11, 12, 13}));
}

// A unit's status command narrows the opponents to those strictly above half HP and then draws
// once for each of its three hits, with repeats allowed.
TEST_F(BattleTargetPickerTest, AUnitsStatusPrefersOpponentsAboveHalfTheirHP)
{
    // The first pick chooses between 12 and 13: int(2 × 0) = 0 gives 12, int(2 × 0.99) = 1 gives
    // 13 and int(2 × 0.5) = 1 gives 13 again.
    setUpParties("0,0.99,0.5", {{}, {}, {}}, {{{"hp", "50"}}, {{"hp", "51"}}, {}});
    const Texts status = {{"type", "5"}, {"target", "1"}, {"num", "3"}, {"status", "mahi"}};
    // 11 is at exactly half; 12 and 13 are the first group.
    EXPECT_EQ(pick(1, status), (Numbers{12, 13, 13}));
    // Now 11 has 50, 12 has 10 and 13 has 40 HP. The three random numbers are used up and start
    // over: int(3 × 0) = 0 gives 11, int(3 × 0.99) = 2 gives 13 and int(3 × 0.5) = 1 gives 12.
    character(12)->setHP(10);
    character(13)->setHP(40);
    // Nobody above half: the picks come from everyone.
    EXPECT_EQ(pick(1, status), (Numbers{11, 13, 12}));
}

// Walks through the three steps of narrowing, each tried when the one before leaves nobody:
// characters without any effect, then those without the command's own effect, then the whole side.
// The random number 0 takes the first candidate of the group, so the result shows which group was
// used.
TEST_F(BattleTargetPickerTest, EffectsOnOpponentsPreferTheUntouched)
{
    setUpParties("0");
    const Texts lowering = {{"type", "13"}, {"target", "1"}, {"status", "atk"}, {"buf", "-10"}};
    // A defense buff on 11 and poison on 12 both count as being touched, although neither is the
    // attack buff the command brings. Only 13 is left.
    carry(11, StatusEffect::Buff::DEFENSE, 10);
    carryAbnormal(12, StatusEffect::Abnormal::POISON);
    EXPECT_EQ(pick(1, lowering), (Numbers{13}));
    // Everyone carries something: those without the command's own effect.
    carry(13, StatusEffect::Buff::ATTACK, -10);
    // Enemy 11 now carries two buffs. Enemy 12 has only its poison, which makes it the one without
    // an attack buff.
    carry(11, StatusEffect::Buff::ATTACK, -10);
    EXPECT_EQ(pick(1, lowering), (Numbers{12}));
    // Everyone carries that too: all of them.
    carry(12, StatusEffect::Buff::ATTACK, -10);
    EXPECT_EQ(pick(1, lowering), (Numbers{11}));
    // To the party: the own side, by the same rules.
    carry(1, StatusEffect::Buff::SPEED, 10);
    EXPECT_EQ(pick(1, {{"type", "14"}, {"target", "1"}, {"status", "spd"}, {"buf", "10"}}), (Numbers{2}));
}

// ---- replay ------------------------------------------------------------------------------------

TEST_F(BattleTargetPickerTest, RandomPicksReplayFromTheSavedStagePosition)
{
    setUpParties("0.1,0.5,0.9,0.3,0.7,0.2");
    const Texts twoHits = {{"type", "1"}, {"target", "2"}, {"num", "2"}};
    const Numbers first = pick(11, twoHits);
    // Has to be read between the two picks, because it marks the position from which the second
    // one draws.
    const int saved = _manager->getSystemRandomAccessor()->getIndex();
    const Numbers second = pick(11, twoHits);
    EXPECT_EQ(first, (Numbers{1, 2}));
    // The second pick draws 0.9 and 0.3. By weights of 33, x = 89.2 falls to the third unit and x
    // = 30.4 to the first.
    EXPECT_EQ(second, (Numbers{3, 1}));
    EXPECT_EQ(character(11)->getRandomAccessor()->getIndex(), 0) << "the executor's own rolls are untouched";

    // Resumed from the stage's saved position, the battle picks what it picked before.
    _manager->getStageData()->setupRandomAccessor(
        battletest::textDictionary({{"random_ref_index", std::to_string(saved).c_str()}}));
    EXPECT_EQ(pick(11, twoHits), second);
}

// Missing input and an empty field give an empty array from pickupTargets, never null, so the
// count can be read directly. randomChoiceCharacter returns a single character and answers null
// instead.
TEST_F(BattleTargetPickerTest, NothingToPickFrom)
{
    setUpParties("0.5");
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(1);
    EXPECT_EQ(AttackTargetPicker::create()->pickupTargets(action, nullptr)->count(), 0u);
    EXPECT_EQ(AttackTargetPicker::create()->pickupTargets(nullptr, command({{"type", "1"}}))->count(), 0u);
    // No character has the number 40, so the action names an executor that does not exist.
    action->setActionCharaNumber(40);
    EXPECT_EQ(AttackTargetPicker::create()->pickupTargets(action, command({{"type", "1"}, {"target", "1"}}))->count(),
              0u);
    for (int number : {11, 12, 13}) {
        character(number)->die();
    }
    // Asking for three hits does not force a result when no opponent is alive.
    EXPECT_EQ(pick(1, {{"type", "1"}, {"target", "2"}, {"num", "3"}}), (Numbers{}));
    EXPECT_EQ(pick(1, {{"type", "5"}, {"target", "1"}, {"num", "3"}, {"status", "doku"}}), (Numbers{}));
    BattleTargetPicker* picker = BattleTargetPicker::create();
    EXPECT_EQ(picker->randomChoiceCharacter(nullptr), nullptr);
    EXPECT_EQ(picker->randomChoiceCharacter(_manager->getUnits(), {}), nullptr);
    EXPECT_EQ(picker->randomChoiceCharacter(_manager->getUnits(), {{40, 100}}), nullptr) << "no such candidate";
}

// ---- the filters -------------------------------------------------------------------------------

TEST_F(BattleTargetPickerTest, TheRestrictorKeepsArrayOrder)
{
    // Six units, unlike the other cases, so that one of them is on the bench.
    setUpParties("0.5", {{}, {}, {}, {}, {}, {}});
    character(2)->die();
    carry(3, StatusEffect::Buff::ATTACK, 10);
    carryAbnormal(4, StatusEffect::Abnormal::POISON);
    const TargetRestrictor restrictor;
    engine::Array* units = _manager->getUnits();
    // Unit 6 waits on the bench.
    EXPECT_EQ(numbersOf(restrictor.byEnabled(units)), (Numbers{1, 3, 4, 5}));
    // Only effects count here: the dead unit 2 and the benched unit 6 stay in, while 3 and 4 drop
    // out.
    EXPECT_EQ(numbersOf(restrictor.byNonEffect(units)), (Numbers{1, 2, 5, 6}));
    // Two effects in one command. Carrying either one is enough to match, so unit 3 matches by atk
    // and unit 4 by doku.
    CharacterCommand* raising = command({{"type", "3"}, {"status", "atk,doku"}, {"buf", "10,5"}});
    std::vector<CharacterCommand::Effect> effects = battletest::effectsOf(raising);
    EXPECT_EQ(numbersOf(restrictor.byStatusEffect(units, effects, true)), (Numbers{3, 4}));
    // The flag false gives exactly the units that true left out, again without regard to death or
    // the bench.
    EXPECT_EQ(numbersOf(restrictor.byStatusEffect(units, effects, false)), (Numbers{1, 2, 5, 6}));
    engine::Array* mixed = engine::Array::create();
    // An entry that is not a character is skipped, and the ones after it are still examined.
    mixed->addObject(battletest::textDictionary({}));
    mixed->addObject(character(1));
    EXPECT_EQ(numbersOf(restrictor.byEnabled(mixed)), (Numbers{1}));
    EXPECT_EQ(restrictor.byEnabled(nullptr)->count(), 0u);
}

} // namespace
