/*
 * Checks how a BattleCharacter takes, replaces, applies, reports and drops buff and abnormal
 * effects. Small builders make a living character from record texts and effects from plain
 * numbers. The tests put the effects on and read the outcome back through heldIn(), whose Held
 * values are compared in list order, or through the stat getters. Two parameterised suites cover
 * stacking and attack values, and the remaining tests cover queries, cures, expiry and matching
 * against a command's effects. Nothing is carried from one test to the next, as each builds its
 * own characters and the autorelease pool is emptied afterwards.
 */
#include "Battle/BattleCharacter.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/StatusEffect.h"
#include "BattleRecordFixture.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Buff = StatusEffect::Buff;
using Abnormal = StatusEffect::Abnormal;

using battletest::Held;
using battletest::heldIn;

// The base of both parameterised suites as well as of the plain tests. The objects its helpers
// return belong to the running test: do not store one in a static or in a case table, because
// TearDown() clears the pool.
class BattleCharacterStatusEffectTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    // A living character whose master record is set up from the texts.
    static BattleCharacter* character(const std::vector<std::pair<const char*, const char*>>& record = {})
    {
        // The number is the same for each character made here. Tests that depend on field, bench
        // or enemy numbers need a different set-up.
        BattleCharacter* made = engine::finishCreate(new BattleCharacter(),
                                                     [](BattleCharacter* c) { return c->initWithCharacterNumber(1); });
        // A character without HP refuses effects, so HP has to be given here. The record texts of
        // these tests carry none, and without this line the adding tests would find empty lists.
        made->setHP(100);
        // The record goes straight into the character's master data. The battle character's own
        // set-up from a saved dictionary is not run, so only keys of the master record, such as
        // atk or dv_atk, belong in the texts.
        made->getCharacterData()->setupWithData(battletest::textDictionary(record));
        return made;
    }
    // With the defaults an effect lasts 3 turns and has no wait, which is why so many expected
    // values read {id, value, 3, 0.0f}. The last argument stays 0 so that the expected values can
    // leave their fifth member out.
    static BattleBuffEffect* buff(int id, int value, int turn = 3, float wait = 0.0f)
    {
        return battletest::buffEffect(id, value, turn, wait, 0.0f);
    }
    static BattleAbnormalEffect* abnormal(int id, int value, int turn = 3, float wait = 0.0f)
    {
        return battletest::abnormalEffect(id, value, turn, wait, 0.0f);
    }
};

// One row of the stacking table: a record, a list of additions and the two lists that must be held
// at the end.
struct StackCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> record;
    // False sets the dead AT status while HP stays at 100, so the row tests refusal by status
    // alone. Refusal by HP has its own test, NoHpMeansNotAlive.
    bool alive;
    // Effects added in order: abnormal?, id, value, turn, wait.
    std::vector<std::tuple<bool, int, int, int, float>> added;
    // Order counts in both lists. A replaced effect must be gone, and a new id must stand after
    // those added earlier.
    std::vector<Held> buffs;
    std::vector<Held> abnormals;
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// message. Without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const StackCase& c)
{
    return out << c.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in Test a second time.
class BattleCharacterStackingTest : public BattleCharacterStatusEffectTest,
                                    public ::testing::WithParamInterface<StackCase> {};

// Plays the additions of a row in order and compares the complete lists, so an effect that should
// have been replaced shows up as well as one that is absent.
TEST_P(BattleCharacterStackingTest, AtMostOnePlusAndOneMinusBuffPerIdAndOneAbnormalPerId)
{
    const StackCase& c = GetParam();
    BattleCharacter* target = character(c.record);
    if (!c.alive) {
        // This has to come before the additions, since the status is looked at when an effect is
        // added.
        target->setATStatus(BattleCharacter::AT_STATUS_DEAD);
    }
    for (const auto& [isAbnormal, id, value, turn, wait] : c.added) {
        if (isAbnormal) {
            target->addAbnormalEffect(abnormal(id, value, turn, wait));
        } else {
            target->addBuffEffect(buff(id, value, turn, wait));
        }
    }
    EXPECT_EQ(heldIn(target->getBuffEffects()), c.buffs);
    EXPECT_EQ(heldIn(target->getAbnormalEffects()), c.abnormals);
}

// Names for the first tuple member, which the loop above reads as isAbnormal. The values must stay
// false for a buff and true for an abnormal.
constexpr bool kBuffAdd = false;
constexpr bool kAbnormalAdd = true;

// A newcomer replaces the held effect completely: +20 for 3 turns followed by +30 for 2 turns
// leaves +30 for 2, not the longer duration. A value of 0 falls on the minus side, so it pushes
// out a held -10. With dw_def at 150, a defense buff of -20 for 4 turns is held with 0 turns and a
// wait of 150, while one of +20 keeps its 4 turns. For abnormals a given wait of 25 is dropped and
// the turns stay.
INSTANTIATE_TEST_SUITE_P(
    Adding, BattleCharacterStackingTest,
    ::testing::Values(StackCase{"SamePlusBuffIsReplaced",
                                {},
                                true,
                                {{kBuffAdd, 1, 20, 3, 0.0f}, {kBuffAdd, 1, 30, 2, 0.0f}},
                                {{1, 30, 2, 0.0f}},
                                {}},
                      StackCase{"MinusBuffJoinsThePlusOne",
                                {},
                                true,
                                {{kBuffAdd, 1, 20, 3, 0.0f}, {kBuffAdd, 1, 30, 2, 0.0f}, {kBuffAdd, 1, -10, 4, 0.0f}},
                                {{1, 30, 2, 0.0f}, {1, -10, 4, 0.0f}},
                                {}},
                      StackCase{"ZeroCountsWithTheMinusBuffs",
                                {},
                                true,
                                {{kBuffAdd, 2, -10, 4, 0.0f}, {kBuffAdd, 2, 0, 1, 0.0f}},
                                {{2, 0, 1, 0.0f}},
                                {}},
                      StackCase{"OtherIdsAppend",
                                {},
                                true,
                                {{kBuffAdd, 4, 10, 1, 0.0f}, {kBuffAdd, 5, 1, 1, 0.0f}, {kBuffAdd, 3, -5, 1, 0.0f}},
                                {{4, 10, 1, 0.0f}, {5, 1, 1, 0.0f}, {3, -5, 1, 0.0f}},
                                {}},
                      StackCase{"WallIsRefusedOnACharacter", {}, true, {{kBuffAdd, 6, 500, 2, 0.0f}}, {}, {}},
                      StackCase{"DebuffWaitOfTheRecordReplacesTurns",
                                {{"dw_def", "150"}},
                                true,
                                {{kBuffAdd, 2, -20, 4, 0.0f}},
                                {{2, -20, 0, 150.0f}},
                                {}},
                      StackCase{"DebuffWaitLeavesPlusBuffsAlone",
                                {{"dw_def", "150"}},
                                true,
                                {{kBuffAdd, 2, 20, 4, 0.0f}},
                                {{2, 20, 4, 0.0f}},
                                {}},
                      StackCase{"DebuffWaitOfAnotherStatDoesNothing",
                                {{"dw_atk", "90"}},
                                true,
                                {{kBuffAdd, 2, -20, 4, 0.0f}},
                                {{2, -20, 4, 0.0f}},
                                {}},
                      StackCase{"SameAbnormalIsReplacedAndLastsByTurns",
                                {},
                                true,
                                {{kAbnormalAdd, 1, 30, 3, 0.0f}, {kAbnormalAdd, 1, 40, 5, 25.0f}},
                                {},
                                {{1, 40, 5, 0.0f}}},
                      StackCase{"OtherAbnormalsAppend",
                                {},
                                true,
                                {{kAbnormalAdd, 5, 10, 2, 0.0f}, {kAbnormalAdd, 3, 0, 1, 0.0f}},
                                {},
                                {{5, 10, 2, 0.0f}, {3, 0, 1, 0.0f}}},
                      StackCase{"DeadCharactersTakeNothing",
                                {},
                                false,
                                {{kBuffAdd, 1, 20, 3, 0.0f}, {kAbnormalAdd, 2, 0, 2, 0.0f}},
                                {},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero HP refuses effects even though the test never sets a dead status. Together with the
// DeadCharactersTakeNothing row this shows that either condition is enough.
TEST_F(BattleCharacterStatusEffectTest, NoHpMeansNotAlive)
{
    BattleCharacter* target = character();
    target->setHP(0);
    target->addBuffEffect(buff(1, 10));
    target->addAbnormalEffect(abnormal(1, 10));
    EXPECT_FALSE(target->isAddedBuffEffect());
    EXPECT_FALSE(target->isAddedAbnormalEffect());
    // HP comes back first, so that the null effects reach a living character and are not turned
    // away merely for lack of HP.
    target->setHP(1);
    target->addBuffEffect(nullptr);
    target->addAbnormalEffect(nullptr);
    EXPECT_FALSE(target->isAddedBuffEffect());
}

// One row of the attack table, with the buffs given as id and value and lasting the default 3
// turns.
struct ForcingCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> record;
    std::vector<std::pair<int, int>> buffs;
    // Expected from getAttack(), where a forced debuff value may already have replaced the
    // record's attack.
    int attack;
    // Expected once the percentages are applied to that value. When a debuff value was forced,
    // only the plus buffs still count.
    int buffedAttack;
};

std::ostream& operator<<(std::ostream& out, const ForcingCase& c)
{
    return out << c.name;
}

class BattleCharacterForcingTest : public BattleCharacterStatusEffectTest,
                                   public ::testing::WithParamInterface<ForcingCase> {};

// Reads both getters from the same character, so each row shows the two stages: first the forced
// value, then the percentages.
TEST_P(BattleCharacterForcingTest, ForcedDebuffValueThenPercentagesOnTop)
{
    const ForcingCase& c = GetParam();
    BattleCharacter* target = character(c.record);
    for (const auto& [id, value] : c.buffs) {
        target->addBuffEffect(buff(id, value));
    }
    EXPECT_EQ(target->getAttack(), c.attack);
    EXPECT_EQ(target->getAttackWithApplyBuffEffect(), c.buffedAttack);
}

// With atk 100, dv_atk 60 and buffs of +20 and -10, the held debuff forces 60 and only the +20 is
// applied, giving 72. Without dv_atk the sum of +10 % gives 110. Percentages are summed before the
// cut to an integer: 33 with 15 - 7 = 8 % is 35.64 and becomes 35. Results stay within 1 and 9999,
// so 9000 with +50 % stops at 9999, and a percentage of 2147483647 must not overflow on the way.
INSTANTIATE_TEST_SUITE_P(
    Attack, BattleCharacterForcingTest,
    ::testing::Values(
        ForcingCase{"NoBuffs", {{"atk", "100"}}, {}, 100, 100},
        ForcingCase{"PercentagesAddUp", {{"atk", "100"}}, {{1, 20}, {1, -10}}, 100, 110},
        ForcingCase{
            "DebuffValueForcesAndIsNotAppliedAgain", {{"atk", "100"}, {"dv_atk", "60"}}, {{1, 20}, {1, -10}}, 60, 72},
        ForcingCase{"DebuffValueNeedsAHeldDebuff", {{"atk", "100"}, {"dv_atk", "60"}}, {{1, 20}}, 100, 120},
        ForcingCase{"ZeroBuffIsNoPlusEffect", {{"atk", "100"}, {"dv_atk", "60"}}, {{1, 0}}, 60, 60},
        ForcingCase{"OtherStatsDoNotCount", {{"atk", "100"}, {"dv_def", "60"}}, {{2, -50}, {4, 30}}, 100, 100},
        ForcingCase{"TruncatedSum", {{"atk", "33"}}, {{1, 15}, {1, -7}}, 33, 35},
        ForcingCase{"ClampedAtTheTop", {{"atk", "9000"}}, {{1, 50}}, 9000, 9999},
        ForcingCase{"ClampedAtTheBottom", {{"atk", "10"}}, {{1, -200}}, 10, 1},
        ForcingCase{"ForcedValueIsClamped", {{"atk", "100"}, {"dv_atk", "-20"}}, {{1, -5}}, 1, 1},
        ForcingCase{"HugePercentagesStayInRange", {{"atk", "9999"}}, {{1, 2147483647}}, 9999, 9999}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each stat a different value, so a getter that read the wrong stat or buff id would return
// a visibly wrong number.
TEST_F(BattleCharacterStatusEffectTest, EveryStatHasItsOwnBuffId)
{
    BattleCharacter* target =
        character({{"atk", "100"}, {"def", "200"}, {"re", "50"}, {"spd", "40.9"}, {"dv_re", "30"}, {"dv_spd", "20"}});
    target->addBuffEffect(buff(Buff::DEFENSE, 10));
    // This debuff brings dv_re into play: recovery is forced from 50 to 30, and the +20 below then
    // makes it 36. The -50 itself is not applied on top.
    target->addBuffEffect(buff(Buff::RECOVERY, -50));
    target->addBuffEffect(buff(Buff::RECOVERY, 20));
    target->addBuffEffect(buff(Buff::SPEED, 50));
    EXPECT_EQ(target->getDefense(), 200);
    EXPECT_EQ(target->getDefenseWithApplyBuffEffect(), 220);
    EXPECT_EQ(target->getRecovery(), 30);
    EXPECT_EQ(target->getRecoveryWithApplyBuffEffect(), 36);
    // Agility works on its integer part: 40 and +50 %.
    EXPECT_EQ(target->getAgility(), 40.0f);
    EXPECT_EQ(target->getAgilityWithApplyBuffEffect(), 60.0f);
    // Up to here dv_spd had no effect, because only a plus buff was held. This debuff forces 20,
    // and the earlier +50 % makes 30 of it.
    target->addBuffEffect(buff(Buff::SPEED, -10));
    EXPECT_EQ(target->getAgility(), 20.0f) << "forced by dv_spd";
    EXPECT_EQ(target->getAgilityWithApplyBuffEffect(), 30.0f);

    // 130 with +100 % would be 260, but the agility getter stops at 140. The raw applyBuffEffect()
    // below returns the full 260, so a caller of that method has to limit the result itself.
    BattleCharacter* fast = character({{"spd", "130"}});
    fast->addBuffEffect(buff(Buff::SPEED, 100));
    EXPECT_EQ(fast->getAgilityWithApplyBuffEffect(), 140.0f);
    EXPECT_EQ(fast->applyBuffEffect(Buff::SPEED, 130), 260) << "the clamp belongs to the stat getters";
    EXPECT_EQ(fast->applyBuffEffectForcingValue(Buff::SPEED, 130), 130);
}

// A query for an id tells two empty results apart: null while the character holds no buffs at all,
// and an empty array once it holds some, though none of that id.
TEST_F(BattleCharacterStatusEffectTest, QueriesBySignAndId)
{
    BattleCharacter* target = character();
    EXPECT_EQ(target->getAddedBuffEffects(1), nullptr) << "no buffs at all";
    EXPECT_EQ(target->getAddedBuffEffects(1, 0), nullptr);
    EXPECT_FALSE(target->isAddedBuffEffect(1));
    target->addBuffEffect(buff(1, 20));
    target->addBuffEffect(buff(1, -10));
    // A held value of 0 counts as a minus effect, while a 0 passed as the sign argument asks for
    // plus effects. The checks below pin down both sides of that difference.
    target->addBuffEffect(buff(3, 0));
    EXPECT_TRUE(target->isAddedBuffEffect());
    ASSERT_NE(target->getAddedBuffEffects(2), nullptr);
    EXPECT_EQ(target->getAddedBuffEffects(2)->count(), 0u);
    EXPECT_EQ(heldIn(target->getAddedBuffEffects(1)), (std::vector<Held>{{1, 20, 3, 0.0f}, {1, -10, 3, 0.0f}}));
    EXPECT_EQ(heldIn(target->getAddedBuffEffects(1, 0)), (std::vector<Held>{{1, 20, 3, 0.0f}}));
    EXPECT_EQ(heldIn(target->getAddedBuffEffects(1, -1)), (std::vector<Held>{{1, -10, 3, 0.0f}}));
    EXPECT_FALSE(target->isAddedBuffEffect(3, 5)) << "a zero buff is no plus effect";
    EXPECT_TRUE(target->isAddedBuffEffect(3, -5));

    EXPECT_EQ(target->getAddedAbnormalEffectCount(), 0);
    EXPECT_EQ(target->getAddedAbnormalEffect(2), nullptr);
    target->addAbnormalEffect(abnormal(Abnormal::SLEEP, 0));
    EXPECT_TRUE(target->isAddedAbnormalEffect());
    EXPECT_TRUE(target->isAddedAbnormalEffect(Abnormal::SLEEP));
    EXPECT_FALSE(target->isAddedAbnormalEffect(Abnormal::POISON));
    EXPECT_EQ(target->getAddedAbnormalEffect(Abnormal::SLEEP)->getType()->getCode(), "suimin");
    EXPECT_EQ(target->getAddedAbnormalEffectCount(), 1);
}

// The expected flags are written out by id, so ids 2, 3 and 4 stop the gauge while 1, 5 and 6 let
// it run.
TEST_F(BattleCharacterStatusEffectTest, AbnormalsThatStopTheGauge)
{
    const std::vector<std::pair<int, bool>> cases = {{1, false}, {2, true},  {3, true},
                                                     {4, true},  {5, false}, {6, false}};
    for (const auto& [id, stops] : cases) {
        // A new character for each id keeps an earlier stopping effect from answering for a later
        // one.
        BattleCharacter* target = character();
        target->addAbnormalEffect(abnormal(id, 0));
        EXPECT_EQ(target->isAddedAbnormalEffectOfATStop(), stops) << id;
    }
    EXPECT_FALSE(character()->isAddedAbnormalEffectOfATStop());
}

// Walks through the ways effects are taken away, from the narrowest to the widest. Each step works
// on what the previous one left, so the order of the blocks matters.
TEST_F(BattleCharacterStatusEffectTest, RemovalTemplatesAndCures)
{
    BattleCharacter* target = character();
    target->addBuffEffect(buff(1, 20));
    target->addBuffEffect(buff(1, -10));
    target->addBuffEffect(buff(2, -5));
    target->addBuffEffect(buff(5, 1));
    // The down-only templates take exactly the minus buffs away.
    target->setInvalidToBuffEffects(BattleBuffEffect::createInstanceDownOnly());
    target->removeInvalidBuffEffects();
    EXPECT_EQ(heldIn(target->getBuffEffects()), (std::vector<Held>{{1, 20, 3, 0.0f}, {5, 1, 3, 0.0f}}));
    target->addBuffEffect(buff(4, -30));
    // Unlike the down-only templates, this clears the plus buffs too: the +20 and the +1 that
    // outlived the first removal are gone afterwards.
    target->recoveryBuffs();
    EXPECT_FALSE(target->isAddedBuffEffect());
    target->setInvalidToBuffEffects(nullptr);

    for (int id : {Abnormal::POISON, Abnormal::REGENE, Abnormal::SILENCE, Abnormal::PARALYSIS}) {
        target->addAbnormalEffect(abnormal(id, 10));
    }
    // The template for sleep matches nothing held and must change nothing. The one for silence
    // takes out the third of four effects, and the remaining three keep their order.
    engine::Array* templates = engine::Array::create();
    templates->addObject(BattleAbnormalEffect::create(Abnormal::SILENCE));
    templates->addObject(BattleAbnormalEffect::create(Abnormal::SLEEP));
    target->setInvalidToAbnormalEffects(templates);
    target->removeInvalidAbnormalEffects();
    EXPECT_EQ(heldIn(target->getAbnormalEffects()),
              (std::vector<Held>{{1, 10, 3, 0.0f}, {5, 10, 3, 0.0f}, {2, 10, 3, 0.0f}}));
    target->recoveryAbnormalEffect(Abnormal::PARALYSIS);
    EXPECT_FALSE(target->isAddedAbnormalEffect(Abnormal::PARALYSIS));
    target->recoveryAbnormalEffects();
    EXPECT_EQ(heldIn(target->getAbnormalEffects()), (std::vector<Held>{{5, 10, 3, 0.0f}})) << "regene stays";
    target->resetAbnormalEffects();
    EXPECT_FALSE(target->isAddedAbnormalEffect());
}

// Follows a buff that lasts by turns, a debuff that lasts by wait and an abnormal until each has
// run out. Removal is called after the counting and before each check for absence.
TEST_F(BattleCharacterStatusEffectTest, TurnsAndWaitsRunOut)
{
    BattleCharacter* target = character({{"dw_atk", "10"}});
    target->addBuffEffect(buff(2, 20, 1));
    // dw_atk turns the 5 turns into 0 turns and a wait of 10, so the turn update below must
    // neither remove this debuff nor take its turns below 0.
    target->addBuffEffect(buff(1, -20, 5));
    target->addAbnormalEffect(abnormal(Abnormal::POISON, 5, 2));
    target->updateBuffEffectTurn();
    target->removeInvalidBuffEffects();
    EXPECT_EQ(heldIn(target->getBuffEffects()), (std::vector<Held>{{1, -20, 0, 10.0f}})) << "lasts by wait";
    target->updateBuffEffectWait(-4);
    EXPECT_EQ(heldIn(target->getBuffEffects()), (std::vector<Held>{{1, -20, 0, 10.0f}})) << "no wait passes backwards";
    target->updateBuffEffectWait(6);
    EXPECT_EQ(heldIn(target->getBuffEffects()), (std::vector<Held>{{1, -20, 0, 4.0f}}));
    // 4 is left and 6 passes. Overshooting has to end the effect just as reaching 0 exactly would.
    target->updateBuffEffectWait(6);
    target->removeInvalidBuffEffects();
    EXPECT_FALSE(target->isAddedBuffEffect());

    target->updateAbnormalEffectWait(100);
    target->removeInvalidAbnormalEffects();
    EXPECT_TRUE(target->isAddedAbnormalEffect()) << "abnormals last by turns";
    target->updateAbnormalEffectTurn();
    target->updateAbnormalEffectTurn();
    target->removeInvalidAbnormalEffects();
    EXPECT_FALSE(target->isAddedAbnormalEffect());
}

// The target holds one effect of each kind a command may look for, so a match on the wrong side
// would lengthen the expected lists.
TEST_F(BattleCharacterStatusEffectTest, EffectsOfACommandHeldByTheTarget)
{
    BattleCharacter* target = character();
    target->addBuffEffect(buff(Buff::ATTACK, 20));
    target->addBuffEffect(buff(Buff::ATTACK, -10));
    target->addBuffEffect(buff(Buff::SPEED, -15));
    target->addAbnormalEffect(abnormal(Abnormal::REGENE, 8));
    target->addAbnormalEffect(abnormal(Abnormal::POISON, 8));

    // Matching buffs come first in the result and abnormals after them. Buff and abnormal ids
    // overlap, so in the list for the cure {1, -10} is the attack debuff and {1, 8} is the poison.
    auto commandOfType = [](const char* type, const char* status) {
        CharacterCommand* made = CharacterCommand::create();
        made->setupWithData(battletest::textDictionary({{"type", type}, {"status", status}}));
        return battletest::effectsOf(made);
    };
    // A dispel sees the plus buffs and regene.
    EXPECT_EQ(heldIn(target->getAddedStatusEffects(commandOfType("4", ""))),
              (std::vector<Held>{{1, 20, 3, 0.0f}, {5, 8, 3, 0.0f}}));
    // A cure sees the minus buffs and the harmful abnormals.
    EXPECT_EQ(heldIn(target->getAddedStatusEffects(commandOfType("6", ""))),
              (std::vector<Held>{{1, -10, 3, 0.0f}, {4, -15, 3, 0.0f}, {1, 8, 3, 0.0f}}));
    // The target holds buffs, but none on defense, so the status text has to be matched by id and
    // not just by the presence of some effect.
    EXPECT_FALSE(target->isAddedStatusEffects(commandOfType("3", "def,transform,mahi")));
    EXPECT_TRUE(target->isAddedStatusEffects(commandOfType("5", "doku")));
    EXPECT_EQ(target->getAddedStatusEffects({}), nullptr);
    EXPECT_FALSE(target->isAddedStatusEffects({}));
}

TEST_F(BattleCharacterStatusEffectTest, AllEffectsForTests)
{
    // A fixed seed makes the drawn turns repeat from run to run. The checks still accept the whole
    // range of 1 to 5, so they do not depend on the sequence.
    engine::Random::srand48(7);
    BattleCharacter* target = character();
    target->applyAllStAndBuffEffects(false);
    ASSERT_EQ(target->getAddedAbnormalEffectCount(), 6);
    ASSERT_EQ(target->getBuffEffects()->count(), 5u) << "the wall does not act on a character";
    for (const Held& held : heldIn(target->getAbnormalEffects())) {
        EXPECT_EQ(held.value, 50);
        EXPECT_GE(held.turn, 1);
        EXPECT_LE(held.turn, 5);
    }
    for (const Held& held : heldIn(target->getBuffEffects())) {
        EXPECT_EQ(held.value, -50);
        EXPECT_GE(held.turn, 1);
        EXPECT_LE(held.turn, 5);
    }
    EXPECT_EQ(static_cast<BattleStatusEffect*>(target->getBuffEffects()->getObjectAtIndex(0))->getPercentage(), 100.0f);
    // The second call adds five plus buffs beside the five minus ones, giving 10, whereas the six
    // abnormals replace those already held and stay at 6.
    target->applyAllStAndBuffEffects(true);
    EXPECT_EQ(target->getBuffEffects()->count(), 10u);
    EXPECT_EQ(target->getAddedAbnormalEffectCount(), 6);
}

} // namespace
