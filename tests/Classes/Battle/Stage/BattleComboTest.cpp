/*
 * Checks the combo's own arithmetic without a stage or frames: how hits fill it, how AT time
 * drains it, what damage rate it yields and how it is saved as text. Time is passed in by calling
 * updateAT directly. The one outside effect is the highest hit count in the stage data of the
 * shared battle system, so that system is destroyed around each test.
 */
#include "Battle/Stage/BattleCombo.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A hit raises the battle's highest hit count, so the combo runs beside a battle system of its own.
class BattleComboTest : public ::testing::Test {
protected:
    void SetUp() override { Battle::System::Destroy(); }
    void TearDown() override
    {
        Battle::System::Destroy();
        // No frame loop runs here to empty the pool, so the dictionaries and strings a test made
        // are released by hand.
        engine::AutoreleasePool::getInstance().clear();
    }

    static BattleStageData* stage() { return Battle::System::sharedSystem()->getDataManager()->getStageData(); }
};

TEST_F(BattleComboTest, TheGaugeAndTheAliveTimeFallWithTheATTimeUntilTheHitsAreLost)
{
    // Gauge and alive time both fall by two per second: 0.25 takes 0.5 off each. At an alive time
    // of exactly 0 the 7 hits still stand; they are lost once it is below 0. The gauge keeps its
    // 8.75 then, and a step of no time changes nothing. The values are exact in binary, so plain
    // equality holds.
    const struct {
        float dt;
        float gauge;
        float aliveTime;
        int count;
    } steps[] = {{0.25f, 9.5f, 0.5f, 7}, {0.25f, 9.0f, 0.0f, 7}, {0.125f, 8.75f, -0.25f, 0}, {0.0f, 8.75f, -0.25f, 0}};
    engine::RefPtr<BattleCombo> combo = BattleCombo::create();
    combo->setGauge(10.0f);
    combo->setAliveTime(1.0f);
    combo->setCount(7);
    for (const auto& s : steps) {
        combo->updateAT(s.dt);
        EXPECT_EQ(combo->getGauge(), s.gauge);
        EXPECT_EQ(combo->getAliveTime(), s.aliveTime);
        EXPECT_EQ(combo->getCount(), s.count);
    }
}

TEST_F(BattleComboTest, DamageRateGrowsATenthOfAPercentPerHit)
{
    // The rate is 100 plus a tenth of the count, so 25 hits give 102.5. A negative count adds
    // nothing and doesn't lower the rate.
    const struct {
        int count;
        float rate;
    } cases[] = {{0, 100.0f}, {1, 100.1f}, {10, 101.0f}, {25, 102.5f}, {250, 125.0f}, {-3, 100.0f}};
    engine::RefPtr<BattleCombo> combo = BattleCombo::create();
    for (const auto& c : cases) {
        combo->setCount(c.count);
        EXPECT_FLOAT_EQ(combo->getDamageRateFromCount(), c.rate) << c.count;
    }
}

TEST_F(BattleComboTest, AComboRunsOutSixtySecondsOfATTimeAfterItsLastHitAndTheNextHitCountsFromOne)
{
    engine::RefPtr<BattleCombo> combo = BattleCombo::create();
    EXPECT_EQ(combo->getGaugeMax(), 100.0f);
    for (int target : {11, 12, 12}) {
        combo->countupAttackWithTargetNumber(target);
    }
    EXPECT_EQ(combo->getCount(), 3);
    // Each of the three hits adds 10 to the gauge, while the alive time is set anew to 120 and
    // doesn't add up.
    EXPECT_EQ(combo->getGauge(), 30.0f);
    EXPECT_EQ(combo->getAliveTime(), 120.0f);
    EXPECT_EQ(combo->getBeforeAttackTarget(), 12);
    EXPECT_EQ(stage()->getHitCountMax(), 3);

    // Sixty seconds take exactly 120 off, which leaves 0 and keeps the combo; the hundredth of a
    // second after it ends the combo.
    combo->updateAT(60.0f);
    EXPECT_EQ(combo->getCount(), 3);
    combo->updateAT(0.01f);
    EXPECT_EQ(combo->getCount(), 0);
    EXPECT_FLOAT_EQ(combo->getDamageRateFromCount(), 100.0f);

    combo->countupAttackWithTargetNumber(13);
    EXPECT_EQ(combo->getCount(), 1);
    EXPECT_EQ(combo->getAliveTime(), 120.0f);
    // The stage keeps its highest count.
    EXPECT_EQ(stage()->getHitCountMax(), 3);
}

TEST_F(BattleComboTest, ResetHitKeepsTheGaugeMaximumAndTheTarget)
{
    engine::RefPtr<BattleCombo> combo = BattleCombo::create();
    combo->setAliveTime(3.0f);
    // Differs from the default of 100, so finding 50 afterwards shows that the maximum was kept
    // and not set back.
    combo->setGaugeMax(50.0f);
    combo->setGauge(20.0f);
    combo->setCount(4);
    combo->setBeforeAttackTarget(12);
    combo->resetHit();
    EXPECT_EQ(combo->getAliveTime(), 0.0f);
    EXPECT_EQ(combo->getGauge(), 0.0f);
    EXPECT_EQ(combo->getCount(), 0);
    EXPECT_EQ(combo->getGaugeMax(), 50.0f);
    EXPECT_EQ(combo->getBeforeAttackTarget(), 12);
}

TEST_F(BattleComboTest, TheSaveTextRoundTripsAndAShortOrMissingTextGivesTheDefaults)
{
    engine::RefPtr<BattleCombo> saved = BattleCombo::create();
    saved->setAliveTime(42.5f);
    saved->setGauge(17.25f);
    saved->setCount(5);
    saved->setAddPer(3);
    saved->setBeforeAttackTarget(12);
    engine::Dictionary* data = engine::Dictionary::create();
    saved->addSaveData(data);
    // The order is alive time, gauge maximum, gauge, count, added percentage and target, the
    // floats with six decimals. Loading depends on these places.
    EXPECT_EQ(DataConverter::toString(data->objectForKey("combo_data"), ""), "42.500000,100.000000,17.250000,5,3,12");
    // A null dictionary must be accepted without a crash.
    saved->addSaveData(nullptr);

    const struct {
        const char* name;
        const char* text;
        int count;
        int target;
        float aliveTime;
        float gaugeMax;
    } cases[] = {{"Saved", "42.500000,100.000000,17.250000,5,3,12", 5, 12, 42.5f, 100.0f},
                 {"SixValues", "1,80,2,5,0,12", 5, 12, 1.0f, 80.0f},
                 {"FiveValues", "1,80,2,5,0", 0, 0, 0.0f, 100.0f},
                 {"Empty", "", 0, 0, 0.0f, 100.0f},
                 {"Missing", nullptr, 0, 0, 0.0f, 100.0f}};
    for (const auto& c : cases) {
        engine::Dictionary* stored = engine::Dictionary::create();
        if (c.text != nullptr) {
            stored->setObject(engine::String::create(c.text), "combo_data");
        }
        engine::RefPtr<BattleCombo> combo = BattleCombo::create();
        // Values unlike the defaults are set first, so a text that can't be used must reset them.
        // With five values nothing is taken over, not even the readable 80 and 5: count is 0 and
        // the maximum 100.
        combo->setCount(9);
        combo->setGaugeMax(1.0f);
        combo->setupWithData(stored);
        EXPECT_EQ(combo->getCount(), c.count) << c.name;
        EXPECT_EQ(combo->getBeforeAttackTarget(), c.target) << c.name;
        EXPECT_FLOAT_EQ(combo->getAliveTime(), c.aliveTime) << c.name;
        EXPECT_FLOAT_EQ(combo->getGaugeMax(), c.gaugeMax) << c.name;
    }
    engine::RefPtr<BattleCombo> none = BattleCombo::create();
    none->setCount(4);
    none->setupWithData(nullptr);
    EXPECT_EQ(none->getCount(), 0);
}

} // namespace
