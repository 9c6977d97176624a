/*
 * Checks the starting values and setters of a tower enemy, and the list that keeps such enemies in
 * the order they were added. The list test then follows one enemy's reference count through the
 * clearing of the pool and the end of the list, so the counts it expects hold only for that order
 * of steps.
 */
#include "ManyBattle/MBFloorEnemiesData.h"

#include "ManyBattle/MBFloorEnemyData.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

TEST(MBFloorEnemiesDataTest, ANewEnemyHoldsTheDefaults)
{
    engine::RefPtr<MBFloorEnemyData> enemy = MBFloorEnemyData::create();
    EXPECT_EQ(enemy->getMCardId(), 0);
    EXPECT_EQ(enemy->getAttr(), 0);
    EXPECT_EQ(enemy->getNickname(), "");
    enemy->setMCardId(101);
    enemy->setAttr(2);
    enemy->setNickname("Warden");
    EXPECT_EQ(enemy->getMCardId(), 101);
    EXPECT_EQ(enemy->getAttr(), 2);
    EXPECT_EQ(enemy->getNickname(), "Warden");
    engine::AutoreleasePool::getInstance().clear();
}

TEST(MBFloorEnemiesDataTest, TheListKeepsItsEnemiesInOrderWithTheBossFirst)
{
    engine::RefPtr<MBFloorEnemiesData> enemies = MBFloorEnemiesData::create();
    EXPECT_EQ(enemies->count(), 0);
    EXPECT_EQ(enemies->getBoss(), nullptr);

    MBFloorEnemyData* boss = MBFloorEnemyData::create();
    MBFloorEnemyData* guard = MBFloorEnemyData::create();
    enemies->addEnemy(boss);
    enemies->addEnemy(nullptr);
    enemies->addEnemy(guard);
    EXPECT_EQ(enemies->count(), 2) << "null adds nothing";
    EXPECT_EQ(enemies->getBoss(), boss);
    EXPECT_EQ(enemies->getEnemy(1), guard);
    EXPECT_EQ(enemies->getEnemy(2), nullptr);
    EXPECT_EQ(enemies->getEnemy(-1), nullptr);

    // The list holds its enemies: they outlive the pool that made them.
    boss->retain();
    engine::AutoreleasePool::getInstance().clear();
    // One count is the list's and the other is the retain above. That retain also keeps the
    // pointer good for the check after the list has gone.
    EXPECT_EQ(boss->getReferenceCount(), 2u);
    enemies.reset();
    EXPECT_EQ(boss->getReferenceCount(), 1u) << "the list lets go of its enemies when it goes";
    boss->release();
}

} // namespace
