/*
 * Checks the status effects of a battle: the kinds, and the effects that pair a kind with a value,
 * a percentage and two remaining durations, turns and wait. Buffs and abnormal effects are
 * separate families that both number their kinds from 1 to 6, so an id has a meaning only together
 * with its family. The tests follow an effect from the lookup of its kind through counting down,
 * comparing and replacing to saving and restoring. Restored data goes back through the same
 * creation functions, which give null for a kind outside their family's table.
 */
#include "Battle/BattleStatusEffect.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/StatusEffect.h"
#include "BattleRecordFixture.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Buff = StatusEffect::Buff;
using Abnormal = StatusEffect::Abnormal;

class BattleStatusEffectTest : public battletest::BattleRecordTest {
protected:
    static BattleBuffEffect* buff(int id, int value, int turn, float wait, float percentage = 0.0f)
    {
        return battletest::buffEffect(id, value, turn, wait, percentage);
    }
};

// `buff` picks the family, which the id alone cannot do: id 1 is "atk" as a buff and "doku" as an
// abnormal effect.
struct KindCase {
    bool buff;
    int id;
    const char* code;
};

TEST_F(BattleStatusEffectTest, KindsHaveTheirIdsAndCodes)
{
    const std::vector<KindCase> cases = {
        {true, 1, "atk"},     {true, 2, "def"},     {true, 3, "re"},      {true, 4, "spd"},
        {true, 5, "resist"},  {true, 6, "wall"},    {false, 1, "doku"},   {false, 2, "mahi"},
        {false, 3, "suimin"}, {false, 4, "sekika"}, {false, 5, "regene"}, {false, 6, "chinmoku"},
    };
    for (const KindCase& c : cases) {
        // `newById` hands over a new object, so the pointer here has to free it. The cast gives
        // both branches of the conditional a common base type.
        std::unique_ptr<StatusEffect::Type> kind(c.buff ? static_cast<StatusEffect::Type*>(Buff::newById(c.id))
                                                        : Abnormal::newById(c.id));
        ASSERT_NE(kind, nullptr) << c.code;
        EXPECT_EQ(kind->getID(), c.id);
        EXPECT_EQ(kind->getCode(), c.code);
        EXPECT_TRUE(kind->isSame(c.id));
        EXPECT_EQ(c.buff ? Buff::convertToId(c.code) : Abnormal::convertToId(c.code), c.id);
        EXPECT_EQ((c.buff ? Buff::getIDMapByTypeString() : Abnormal::getIDMapByTypeString()).at(c.code), c.id);
    }
    // 0 and 7 lie just outside the table; -1 is the id of a kind built without one.
    for (int id : {-1, 0, 7, INT_MAX}) {
        EXPECT_EQ(Buff::newById(id), nullptr) << id;
        EXPECT_EQ(Abnormal::newById(id), nullptr) << id;
    }
    EXPECT_EQ(Buff::getIDList(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Abnormal::getIDList(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Buff::getIDMapByTypeString().size(), 6u);
    // A code of the other family is as unknown as a made-up one. Both give 0, which `newById`
    // refuses, so a failed lookup cannot turn into a real kind.
    EXPECT_EQ(Buff::convertToId("regene"), 0);
    EXPECT_EQ(Abnormal::convertToId("resist"), 0);
    EXPECT_EQ(Buff::convertToId("transform"), 0);
    EXPECT_EQ(Abnormal::convertToId("transform"), 0);
    EXPECT_TRUE(Buff::isContains({2, 6}, 6));
    EXPECT_FALSE(Buff::isContains({}, 1));

    StatusEffect::Type fresh;
    EXPECT_EQ(fresh.getID(), -1);
    EXPECT_EQ(fresh.getCode(), "");
    // Attack and poison both have id 1 and therefore count as the same, so code that compares
    // kinds must already know that both belong to one family.
    StatusEffect::Attack attack;
    StatusEffect::Poison poison;
    EXPECT_TRUE(attack.isSame(&poison)) << "kinds compare by id alone";
    EXPECT_FALSE(attack.isSame(nullptr));
}

TEST_F(BattleStatusEffectTest, OnlyTheWallActsOnAParty)
{
    // The loop runs one past each end of the table: ids 1 to 5 act on a unit, 6 on a party, and 0
    // and 7 on neither.
    for (int id = 0; id <= 7; ++id) {
        EXPECT_EQ(Buff::isEffectiveToUnit(id), id >= 1 && id <= 5) << id;
        EXPECT_EQ(Buff::isEffectiveToParty(id), id == 6) << id;
    }
}

TEST_F(BattleStatusEffectTest, DurationsCountDownToZeroAndDecideEnabled)
{
    // An effect is enabled while either of its durations is above 0. This one has a single turn
    // and no wait, so one countdown ends it.
    BattleBuffEffect* effect = buff(1, 20, 1, 0.0f);
    EXPECT_TRUE(effect->isEnabled());
    effect->countDownTurn();
    EXPECT_EQ(effect->getEffectiveTurn(), 0);
    EXPECT_FALSE(effect->isEnabled());
    effect->countDownTurn();
    EXPECT_EQ(effect->getEffectiveTurn(), 0) << "never below 0";
    effect->countUpTurn();
    EXPECT_EQ(effect->getEffectiveTurn(), 1);
    // Counting up stops at INT_MAX; going one further would be signed overflow, which C++ leaves
    // undefined.
    effect->setEffectiveTurn(INT_MAX);
    effect->countUpTurn();
    EXPECT_EQ(effect->getEffectiveTurn(), INT_MAX);

    effect->setEffectiveTurnZero();
    effect->setEffectiveWait(10.0f);
    EXPECT_TRUE(effect->isEnabled()) << "a wait alone keeps it";
    // 10 less 4.5 leaves 5.5. Taking 6 more would give -0.5, which is held at 0, so the exact
    // comparison below is sound.
    effect->countDownWait(4.5f);
    EXPECT_FLOAT_EQ(effect->getEffectiveWait(), 5.5f);
    effect->countDownWait(6.0f);
    EXPECT_EQ(effect->getEffectiveWait(), 0.0f);
    EXPECT_FALSE(effect->isEnabled());

    effect->setEffectiveTurn(3);
    effect->setEffectiveWait(3.0f);
    effect->setInvalid();
    EXPECT_EQ(effect->getEffectiveTurn(), 0);
    EXPECT_EQ(effect->getEffectiveWait(), 0.0f);
    EXPECT_FALSE(effect->isEnabled());
    EXPECT_EQ(effect->getEffectValue(), 20) << "invalid, not emptied";
}

TEST_F(BattleStatusEffectTest, SignsKindsAndReplacement)
{
    // `up` and `down` share kind 1 but differ in sign, `zero` is neither plus nor minus, and
    // `defense` is a plus effect of another kind.
    BattleBuffEffect* up = buff(1, 20, 2, 0.0f, 50.0f);
    BattleBuffEffect* down = buff(1, -10, 4, 8.0f, 75.0f);
    BattleBuffEffect* zero = buff(1, 0, 1, 0.0f);
    BattleBuffEffect* defense = buff(2, 30, 1, 0.0f);
    EXPECT_TRUE(up->isPlusEffect());
    EXPECT_FALSE(up->isMinusEffect());
    EXPECT_TRUE(down->isMinusEffect());
    EXPECT_FALSE(zero->isPlusEffect());
    EXPECT_FALSE(zero->isMinusEffect());
    EXPECT_TRUE(up->isSameType(down));
    EXPECT_FALSE(up->isSameType(defense));
    EXPECT_FALSE(up->isSameType(nullptr));
    // This comparison looks only at whether each value is above 0 and ignores the kind, which is
    // why the attack and defense buffs match below.
    EXPECT_FALSE(up->isSameEffectValueType(down));
    EXPECT_TRUE(down->isSameEffectValueType(zero)) << "zero is not a plus effect";
    EXPECT_TRUE(up->isSameEffectValueType(defense));

    // The order matters, as the first match is returned. For kind 1, `extractSameType` passes over
    // `defense` and gives `down`. `extractSameValueTypeEffect` wants the plus sign too, so it also
    // passes over `down` and gives `up`.
    engine::Array* held = engine::Array::create();
    held->addObject(defense);
    held->addObject(down);
    held->addObject(up);
    EXPECT_EQ(buff(1, 99, 1, 0.0f)->extractSameType(held), down);
    EXPECT_EQ(buff(1, 99, 1, 0.0f)->extractSameValueTypeEffect(held), up);
    EXPECT_EQ(buff(3, 99, 1, 0.0f)->extractSameType(held), nullptr);
    EXPECT_EQ(up->extractSameType(nullptr), nullptr);

    // Value, turns, wait and percentage are all taken over, even when the sign flips, here from 20
    // to -10.
    up->replaceParameters(down);
    EXPECT_EQ(up->getEffectValue(), -10);
    EXPECT_EQ(up->getEffectiveTurn(), 4);
    EXPECT_EQ(up->getEffectiveWait(), 8.0f);
    EXPECT_EQ(up->getPercentage(), 75.0f);
    defense->replaceParameters(down);
    EXPECT_EQ(defense->getEffectValue(), 30) << "another kind changes nothing";
    defense->replaceParameters(nullptr);
    EXPECT_EQ(defense->getEffectValue(), 30);
}

TEST_F(BattleStatusEffectTest, CreationRefusesKindsOutsideTheTables)
{
    EXPECT_EQ(BattleBuffEffect::create(0), nullptr);
    EXPECT_EQ(BattleBuffEffect::create(7), nullptr);
    EXPECT_EQ(BattleAbnormalEffect::create(-3), nullptr);
    // The casts choose the overload; a bare nullptr would fit more than one of them.
    EXPECT_EQ(BattleBuffEffect::create(static_cast<StatusEffect::Buff*>(nullptr)), nullptr);
    EXPECT_EQ(BattleBuffEffect::create(static_cast<engine::Dictionary*>(nullptr)), nullptr);
    // Saved data holds the kind as text, so it can be anything: a number outside the table, no
    // number at all, or one too large for an int. Each must give null instead of an effect of a
    // wrong kind.
    for (const char* type : {"0", "7", "-1", "abc", "99999999999"}) {
        engine::Dictionary* saved = engine::Dictionary::create();
        saved->setObject(engine::String::create(type), "type");
        EXPECT_EQ(BattleBuffEffect::create(saved), nullptr) << type;
        EXPECT_EQ(BattleAbnormalEffect::create(saved), nullptr) << type;
    }

    // An effect made from a kind alone starts with everything at 0, so it is not enabled until it
    // is given turns or a wait.
    BattleBuffEffect* made = BattleBuffEffect::create(new StatusEffect::Resist());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getType()->getCode(), "resist");
    EXPECT_EQ(made->getEffectiveTurn(), 0);
    EXPECT_EQ(made->getEffectValue(), 0);
    EXPECT_EQ(made->getPercentage(), 0.0f);
    EXPECT_EQ(made->getEffectiveWait(), 0.0f);
    // A family takes only its own kinds.
    EXPECT_FALSE(made->init(new StatusEffect::Sleep()));
    BattleAbnormalEffect* sleep = BattleAbnormalEffect::create(Abnormal::SLEEP);
    ASSERT_NE(sleep, nullptr);
    // The cast selects the overload for the common base type, so the refusal has to come from a
    // check at run time.
    EXPECT_FALSE(sleep->init(static_cast<StatusEffect::Type*>(new StatusEffect::Wall())));
}

TEST_F(BattleStatusEffectTest, TemplateListsForRemoval)
{
    // Reduces a list to pairs of id and value in list order, and checks on the way that the
    // templates carry no duration.
    auto summary = [](engine::Array* list) {
        std::vector<std::pair<int, int>> out;
        for (engine::Ref* item : *list) {
            auto* effect = static_cast<BattleStatusEffect*>(item);
            out.emplace_back(effect->getType()->getID(), effect->getEffectValue());
            EXPECT_EQ(effect->getEffectiveTurn(), 0);
            EXPECT_EQ(effect->getEffectiveWait(), 0.0f);
        }
        return out;
    };
    using Pairs = std::vector<std::pair<int, int>>;
    // A value of 1 or -1 is enough for a template, because matching by value looks at the sign and
    // not at the size.
    const Pairs up = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
    const Pairs down = {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}};
    EXPECT_EQ(summary(BattleBuffEffect::createInstanceUpOnly()), up);
    EXPECT_EQ(summary(BattleBuffEffect::createInstanceDownOnly()), down);
    Pairs all = up;
    // The comparison depends on order: the complete list holds the six plus effects first, then
    // the six minus ones.
    all.insert(all.end(), down.begin(), down.end());
    EXPECT_EQ(summary(BattleBuffEffect::createInstanceAll()), all);
    EXPECT_EQ(summary(BattleBuffEffect::createInstanceList(-40)).front(), (std::pair<int, int>{1, -40}));
    // Abnormal templates have the value 0, so they are told apart by kind alone.
    EXPECT_EQ(summary(BattleAbnormalEffect::createInstanceAll()),
              (Pairs{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    for (engine::Ref* item : *BattleAbnormalEffect::createInstanceAll()) {
        EXPECT_NE(dynamic_cast<BattleAbnormalEffect*>(item), nullptr);
    }
}

TEST_F(BattleStatusEffectTest, SavedEffectsMatchTheirFixtures)
{
    // A defense debuff of a command, on a character whose record makes it last 150 wait units.
    BattleBuffEffect* debuff = buff(Buff::DEFENSE, -20, 0, 150.0f, 80.5f);
    BattleAbnormalEffect* poison = battletest::abnormalEffect(Abnormal::POISON, 30, 3, 0.0f, 60.0f);
    const std::vector<std::pair<BattleStatusEffect*, const char*>> cases = {{debuff, "sv_buff_effect.plist"},
                                                                            {poison, "sv_abnormal_effect.plist"}};
    for (const auto& [effect, fixture] : cases) {
        engine::Dictionary* expected = battletest::plistFixture(fixture);
        ASSERT_NE(expected, nullptr) << fixture;
        // The full save and the quick save of an effect must have the same content. Both families
        // also report the same file name, so the name does not tell which family a save holds.
        for (SaveData* save : {effect->saveData(), effect->saveDataFast()}) {
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(save->getFileName(), "sv_buff_effects.plist");
            EXPECT_EQ(battletest::canonical(save->getDataDictionary()), battletest::canonical(expected)) << fixture;
        }
    }
}

TEST_F(BattleStatusEffectTest, SaveRestoreAndSetUpGiveTheSameEffect)
{
    // The null check leaves only this lambda, so a missing effect is reported and the remaining
    // comparisons of the test still run.
    auto same = [](BattleStatusEffect* expected, BattleStatusEffect* actual) {
        ASSERT_NE(actual, nullptr);
        EXPECT_EQ(actual->getType()->getID(), expected->getType()->getID());
        EXPECT_EQ(actual->getType()->getCode(), expected->getType()->getCode());
        EXPECT_EQ(actual->getEffectiveTurn(), expected->getEffectiveTurn());
        EXPECT_EQ(actual->getEffectValue(), expected->getEffectValue());
        EXPECT_EQ(actual->getPercentage(), expected->getPercentage());
        EXPECT_EQ(actual->getEffectiveWait(), expected->getEffectiveWait());
    };
    // 500.25 has an exact binary form, as does the 12.5 used below, so the floats can be compared
    // for equality after passing through text.
    BattleBuffEffect* wall = buff(Buff::WALL, 800, 2, 500.25f, 100.0f);
    engine::Dictionary* read = battletest::throughSaveFile(wall->saveData());
    ASSERT_NE(read, nullptr);
    same(wall, BattleBuffEffect::create(wall->restoredLoadData(read)));
    // The saved texts set an effect up just as well as the typed dictionary.
    same(wall, BattleBuffEffect::create(read));

    BattleAbnormalEffect* regene = battletest::abnormalEffect(Abnormal::REGENE, -7, 5, 0.0f, 12.5f);
    engine::Dictionary* readAbnormal = battletest::throughSaveFile(regene->saveData());
    same(regene, BattleAbnormalEffect::create(regene->restoredLoadData(readAbnormal)));

    // The letters in the canonical text show the value types, i for int and f for float: restoring
    // has to turn the saved texts back into typed values.
    EXPECT_EQ(battletest::canonical(wall->restoredLoadData(read)),
              "{effect_percentage=f:100,effect_value=i:800,effective_turn=i:2,effective_wait=f:500.25,type=i:6,}");
    // Restoring from nothing still gives every key, each with 0. Type 0 is outside the table, so
    // no effect can be created from the result.
    EXPECT_EQ(battletest::canonical(wall->restoredLoadData(nullptr)),
              "{effect_percentage=f:0,effect_value=i:0,effective_turn=i:0,effective_wait=f:0,type=i:0,}");
    // The quick variant gives back its second argument as it is, null included, and does not fall
    // back to the full data passed first.
    EXPECT_EQ(wall->restoredLoadDataFast(read, nullptr), nullptr);
    engine::Dictionary* typed = engine::Dictionary::create();
    EXPECT_EQ(wall->restoredLoadDataFast(read, typed), typed);
}

TEST_F(BattleStatusEffectTest, RestoreDataWithMissingValuesReadsZero)
{
    // Only the kind is indispensable. The turns are given as well, so the zeros below belong to
    // the values that were left out.
    engine::Dictionary* saved = engine::Dictionary::create();
    saved->setObject(engine::String::create("4"), "type");
    saved->setObject(engine::String::create("2"), "effective_turn");
    BattleBuffEffect* speed = BattleBuffEffect::create(saved);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->getType()->getID(), Buff::SPEED);
    EXPECT_EQ(speed->getEffectiveTurn(), 2);
    EXPECT_EQ(speed->getEffectValue(), 0);
    EXPECT_EQ(speed->getEffectiveWait(), 0.0f);
    // Null counts as data with every value missing: the turns go from 2 to 0 instead of keeping
    // their old value.
    speed->setupByRestoreData(nullptr);
    EXPECT_EQ(speed->getEffectiveTurn(), 0);
}

} // namespace
