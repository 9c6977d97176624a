/*
 * Checks how an action's result adds up its damage entries and keeps the effects and drops
 * attached to it. Entries are collected in a list, and the totals are taken from it by kind and by
 * side, where -1 says that there was no such entry and 0 that the entries came to nothing. A table
 * of cases drives the totals, while single tests cover the helpers, the effects kept by ID and the
 * reference counts of drops. The last tests cover the drop record, which matches target numbers to
 * counts by their position in two arrays.
 */
#include "Battle/BattleActionResultData.h"

#include "Battle/BattleResultDropItemData.h"
#include "BattleRecordFixture.h"
#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

// Readable damages in test failures.
inline void PrintTo(const BattleActionResultData::DamageData& damage, std::ostream* out)
{
    *out << "{type " << damage.type << ", value " << damage.value << ", target type " << damage.targetType << ", cut "
         << damage.damageCut.cutAmount << "/" << damage.damageCut.state << "/" << damage.damageCut.passedAmount << "/"
         << damage.damageCut.passedRate << "}";
}

namespace {

using R = BattleActionResultData;
using Damage = R::DamageData;

class BattleActionResultDataTest : public battletest::BattleRecordTest {};

// The eight totals in the order target damage, recovery, MP damage, MP recovery, then the same for
// the executor.
std::vector<int> totalsOf(const R* result)
{
    return {result->getTotalDamageOfTarget(),     result->getTotalRecoveryOfTarget(),
            result->getTotalMPDamageOfTarget(),   result->getTotalMPRecoveryOfTarget(),
            result->getTotalDamageOfExecutor(),   result->getTotalRecoveryOfExecutor(),
            result->getTotalMPDamageOfExecutor(), result->getTotalMPRecoveryOfExecutor()};
}

// One row of the table: the entries in the order they are added, the eight totals in the order of
// totalsOf, and the one entry that stands for each side when it is shown.
struct TotalCase {
    const char* name;
    std::vector<Damage> damages;
    std::vector<int> totals;
    Damage shownForTarget;
    Damage shownForExecutor;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its name
// and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const TotalCase& c)
{
    return out << c.name;
}

class BattleActionResultTotalTest : public BattleActionResultDataTest,
                                    public ::testing::WithParamInterface<TotalCase> {};

TEST_P(BattleActionResultTotalTest, TotalsTellZeroFromNothing)
{
    const TotalCase& c = GetParam();
    R* result = R::create();
    for (const Damage& damage : c.damages) {
        result->addDamage(damage);
    }
    EXPECT_EQ(totalsOf(result), c.totals);
    // One kind stands for the whole side. Damage is taken before recovery, and recovery before the
    // MP kinds, even when the total is 0: a target with damage 0, recovery 7 and MP recovery 5
    // shows damage 0. A side without entries gives type 0 and value 0.
    EXPECT_EQ(result->createTotalDamageDataByType(R::TARGET_TYPE_TARGET), c.shownForTarget);
    EXPECT_EQ(result->createTotalDamageDataByType(R::TARGET_TYPE_EXECUTOR), c.shownForExecutor);
}

// The numbers fit a hit of 100 of which 30 are cut: 70 pass, at a rate of 0.7.
constexpr R::DamageCut kWall{30, R::DAMAGE_CUT_STATE_ENABLE, 70, 0.7f};

// An entry reads type, value, target type, cut. Types 1 to 4 are damage, recovery, MP damage and
// MP recovery; target type 1 is the target and 2 the executor. Hits of 30 and 20 give 50, and the
// cut of the second is neither subtracted nor carried into the shown entry. Recoveries of 10 and
// -10 give 0, not -1. INT_MAX twice stays INT_MAX, and INT_MIN with -5 stays INT_MIN, so sums stop
// at the limits instead of wrapping. Type 7 and target type 3 add to no total.
INSTANTIATE_TEST_SUITE_P(
    Totals, BattleActionResultTotalTest,
    ::testing::Values(TotalCase{"NoDamages", {}, {-1, -1, -1, -1, -1, -1, -1, -1}, {0, 0, 1, {}}, {0, 0, 2, {}}},
                      TotalCase{"TwoHitsOnTheTarget",
                                {{1, 30, 1, {}}, {1, 20, 1, kWall}},
                                {50, -1, -1, -1, -1, -1, -1, -1},
                                {1, 50, 1, {}},
                                {0, 0, 2, {}}},
                      TotalCase{"OnlyAnExecutorMPRecovery",
                                {{4, 15, 2, {}}},
                                {-1, -1, -1, -1, -1, -1, -1, 15},
                                {0, 0, 1, {}},
                                {4, 15, 2, {}}},
                      TotalCase{"HitsAddingUpToZeroAreAZeroTotal",
                                {{2, 10, 1, {}}, {2, -10, 1, {}}},
                                {-1, 0, -1, -1, -1, -1, -1, -1},
                                {2, 0, 1, {}},
                                {0, 0, 2, {}}},
                      TotalCase{"DamageComesBeforeRecovery",
                                {{4, 5, 1, {}}, {2, 7, 1, {}}, {1, 0, 1, {}}, {3, 9, 2, {}}, {2, 8, 2, {}}},
                                {0, 7, -1, 5, -1, 8, 9, -1},
                                {1, 0, 1, {}},
                                {2, 8, 2, {}}},
                      TotalCase{"UnknownKindsCountNowhere",
                                {{7, 100, 1, {}}, {1, 100, 3, {}}},
                                {-1, -1, -1, -1, -1, -1, -1, -1},
                                {0, 0, 1, {}},
                                {0, 0, 2, {}}},
                      TotalCase{"HugeHitsSaturate",
                                {{1, INT_MAX, 1, {}}, {1, INT_MAX, 1, {}}, {3, INT_MIN, 2, {}}, {3, -5, 2, {}}},
                                {INT_MAX, -1, -1, -1, -1, -1, INT_MIN, -1},
                                {1, INT_MAX, 1, {}},
                                {3, INT_MIN, 2, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleActionResultDataTest, AnyTargetTypeButTheTargetReadsTheExecutor)
{
    R* result = R::create();
    result->addDamageToExecutor(12, R::TYPE_RECOVERY);
    result->addDamageToTarget(99, R::TYPE_DAMAGE);
    // The number asked for comes back as the entry's target type, even though the executor's total
    // is read. The 99 damage on the target would show up as type 1 if the wrong side were read.
    EXPECT_EQ(result->createTotalDamageDataByType(0), (Damage{2, 12, 0, {}}));
    EXPECT_EQ(result->createTotalDamageDataByType(5), (Damage{2, 12, 5, {}}));
}

TEST_F(BattleActionResultDataTest, DamageHelpersFillTheEntries)
{
    R* result = R::create();
    // The helpers take the value before the type, the reverse of the order in DamageData, so 40
    // and TYPE_DAMAGE become the entry {1, 40, 1}. The target type follows from the helper's name,
    // and a call without a cut leaves it empty.
    result->addDamageToTarget(40, R::TYPE_DAMAGE, kWall);
    result->addDamageToTarget(8, R::TYPE_DAMAGE_MP);
    result->addDamageToExecutor(5, R::TYPE_RECOVERY_MP);
    std::vector<Damage> damages = result->getDamages();
    EXPECT_EQ(damages, (std::vector<Damage>{{1, 40, 1, kWall}, {3, 8, 1, {}}, {4, 5, 2, {}}}));
    damages.clear();
    EXPECT_EQ(result->getDamages().size(), 3u) << "the list given out is a copy";
    result->resetDamages();
    EXPECT_TRUE(result->getDamages().empty());
    // The totals follow the list: once the entries are gone the 40 damage reads as -1 for nothing,
    // not as 0.
    EXPECT_EQ(result->getTotalDamageOfTarget(), -1);
}

TEST_F(BattleActionResultDataTest, EffectsAreKeptOnePerIdTheLaterWinning)
{
    R* result = R::create();
    // The first three arguments are the ID, the value and the turns. Buff 1 comes twice, so -30
    // for 1 turn replaces 20 for 2 turns, and with buff 4 the map holds two entries; the null buff
    // adds none.
    result->addBuffEffect(battletest::buffEffect(1, 20, 2, 0.0f, 100.0f));
    result->addBuffEffect(battletest::buffEffect(1, -30, 1, 0.0f, 100.0f));
    result->addBuffEffect(battletest::buffEffect(4, 10, 3, 0.0f, 100.0f));
    result->addBuffEffect(nullptr);
    result->addRemovalBuffEffect(battletest::buffEffect(2, 1, 0, 0.0f, 0.0f));
    result->addAbnormalEffect(battletest::abnormalEffect(1, 15, 3, 0.0f, 80.0f));
    result->addAbnormalEffect(battletest::abnormalEffect(1, 25, 2, 0.0f, 80.0f));
    result->addRemovalAbnormalEffect(battletest::abnormalEffect(6, 0, 0, 0.0f, 0.0f));
    result->addRemovalAbnormalEffect(nullptr);

    auto buffs = result->getAddedBuffs();
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs.at(1)->getEffectValue(), -30);
    EXPECT_EQ(buffs.at(4)->getEffectiveTurn(), 3);
    EXPECT_EQ(result->getAddedRemovalBuffs().count(2), 1u);
    ASSERT_EQ(result->getAddedAbnormals().size(), 1u);
    EXPECT_EQ(result->getAddedAbnormals().at(1)->getEffectValue(), 25);
    EXPECT_EQ(result->getAddedRemovalAbnormals().count(6), 1u);

    result->releaseBuffEffects();
    result->releaseAddedAbnormals();
    EXPECT_TRUE(result->getAddedBuffs().empty());
    EXPECT_TRUE(result->getAddedAbnormals().empty());
    EXPECT_EQ(result->getAddedRemovalBuffs().size(), 1u) << "each map is released on its own";
    result->releaseRemovalBuffEffects();
    result->releaseRemovalAbnormals();
    EXPECT_TRUE(result->getAddedRemovalBuffs().empty());
    EXPECT_TRUE(result->getAddedRemovalAbnormals().empty());
}

TEST_F(BattleActionResultDataTest, DropsAreReplacedAndReleased)
{
    R* result = R::create();
    EXPECT_FALSE(result->isDropData());
    BattleResultDropItemData* hp = BattleResultDropItemData::create();
    BattleResultDropItemData* later = BattleResultDropItemData::create();
    // This reference keeps the drop alive after the result has let go of it, so its count can
    // still be read; the release at the end of the test gives it back.
    hp->retain();
    result->setDropItemForHp(hp);
    EXPECT_TRUE(result->isDropData());
    EXPECT_EQ(hp->getReferenceCount(), 3u) << "made, retained here and by the result";
    result->setDropItemForHp(later);
    EXPECT_EQ(hp->getReferenceCount(), 2u) << "the old drop is released";
    EXPECT_EQ(result->getDropItemForHp(), later);
    // Null empties the HP place. Either of the two places is enough for isDropData, so it turns
    // true again as soon as an MP drop is set.
    result->setDropItemForHp(nullptr);
    EXPECT_FALSE(result->isDropData());
    result->setDropItemForMp(hp);
    EXPECT_TRUE(result->isDropData());
    EXPECT_EQ(result->getDropItemForMp(), hp);
    EXPECT_EQ(result->getDropItemForHp(), nullptr);
    hp->release();
}

class BattleResultDropItemDataTest : public battletest::BattleRecordTest {
protected:
    // Wraps plain numbers as objects, the form in which the drop record takes its target numbers
    // and counts.
    static engine::Array* integers(const std::vector<int>& values)
    {
        engine::Array* array = engine::Array::create();
        for (int value : values) {
            array->addObject(engine::Integer::create(value));
        }
        return array;
    }
};

TEST_F(BattleResultDropItemDataTest, CountsAreReadByTarget)
{
    BattleResultDropItemData* drop = BattleResultDropItemData::create();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getAllDropCount(), 0);
    EXPECT_EQ(drop->dropCountTotalWithTargetNumber(1), 0);
    drop->setType(BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_MP);
    drop->setDropperNumber(12);
    // Targets and counts are matched by position: 1 has 2, 3 has 5, the second 1 has 9, and 4 has
    // no count. The overall count adds all counts, 2 + 5 + 9 = 16, while a lookup by number stops
    // at the first match, so target 1 gives 2 and not 11.
    drop->setTargetNumber(integers({1, 3, 1, 4}));
    drop->setDropCount(integers({2, 5, 9}));
    EXPECT_EQ(drop->getAllDropCount(), 16);
    EXPECT_EQ(drop->dropCountTotalWithTargetNumber(1), 2) << "the first place of the number";
    EXPECT_EQ(drop->dropCountTotalWithTargetNumber(3), 5);
    EXPECT_EQ(drop->dropCountTotalWithTargetNumber(4), 0) << "no count beside it";
    EXPECT_EQ(drop->dropCountTotalWithTargetNumber(2), 0) << "not a target";
    std::string text = drop->description();
    // The type is printed as its number, 2 for the MP type. Only fragments are searched for, so
    // the layout around them may change.
    for (const char* part : {"type = 2", "dropper = 12", "= 3, count = 5"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

TEST_F(BattleResultDropItemDataTest, SettingCopiesTheContentsNotTheArray)
{
    BattleResultDropItemData* drop = BattleResultDropItemData::create();
    engine::Array* given = integers({5, 6});
    drop->setTargetNumber(given);
    given->addObject(engine::Integer::create(7));
    EXPECT_EQ(drop->getTargetNumber()->count(), 2u);
    EXPECT_NE(drop->getTargetNumber(), given);
    // A setter that cleared its own array before copying would empty the source as well in this
    // call, so the copy has to survive being given itself.
    drop->setTargetNumber(drop->getTargetNumber());
    EXPECT_EQ(drop->getTargetNumber()->count(), 2u) << "its own array given back keeps its contents";
    // Two counts of INT_MAX stop at INT_MAX instead of overflowing.
    drop->setDropCount(integers({INT_MAX, INT_MAX}));
    EXPECT_EQ(drop->getAllDropCount(), INT_MAX);
    drop->setDropCount(nullptr);
    // Setting null leaves an empty array rather than a null one, so the count can still be asked
    // for.
    EXPECT_EQ(drop->getDropCount()->count(), 0u);
    EXPECT_EQ(drop->getAllDropCount(), 0);
}

} // namespace
