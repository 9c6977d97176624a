#include "Battle/Stage/BattleCombo.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleComboTest, TheGaugeAndTheAliveTimeFallWithTheATTimeUntilTheHitsAreLost)
{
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

TEST(BattleComboTest, DamageRateGrowsATenthOfAPercentPerHit)
{
    const struct {
        int count;
        float rate;
    } cases[] = {{0, 100.0f}, {1, 100.1f}, {10, 101.0f}, {250, 125.0f}};
    engine::RefPtr<BattleCombo> combo = BattleCombo::create();
    for (const auto& c : cases) {
        combo->setCount(c.count);
        EXPECT_FLOAT_EQ(combo->getDamageRateFromCount(), c.rate) << c.count;
    }
}

TEST(BattleComboTest, ResetHitKeepsTheGaugeMaximumAndTheTarget)
{
    engine::RefPtr<BattleCombo> combo = BattleCombo::create();
    combo->setAliveTime(3.0f);
    combo->setGaugeMax(50.0f);
    combo->setGauge(20.0f);
    combo->setCount(4);
    combo->setLastAttackTarget(12);
    combo->resetHit();
    EXPECT_EQ(combo->getAliveTime(), 0.0f);
    EXPECT_EQ(combo->getGauge(), 0.0f);
    EXPECT_EQ(combo->getCount(), 0);
    EXPECT_EQ(combo->getGaugeMax(), 50.0f);
    EXPECT_EQ(combo->getLastAttackTarget(), 12);
}

} // namespace
