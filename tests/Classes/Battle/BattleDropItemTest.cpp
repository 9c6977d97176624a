/*
 * Checks that BattleDropItem keeps drops in the order they were added and finds them by collector,
 * by dropper, or as a total per collector and type, until clear empties it.
 */
#include "Battle/BattleDropItem.h"

#include "BattleRecordFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Drop = BattleDropItem::DropData;

class BattleDropItemTest : public battletest::BattleRecordTest {};

TEST_F(BattleDropItemTest, CountsAreSummedByCollectorThenType)
{
    BattleDropItem* drops = BattleDropItem::create();
    ASSERT_NE(drops, nullptr);
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(3, 1), 0);
    // The arguments are type, count, dropper and collector. Collector 3 gets type 1 from droppers
    // 12 and 13, so the total is 2 + 5 = 7.
    drops->addDropData(1, 2, 12, 3);
    drops->addDropData(1, 5, 13, 3);
    drops->addDropData(2, 4, 12, 3);
    drops->addDropData(1, 8, 12, 1);
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(3, 1), 7);
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(3, 2), 4);
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(1, 3), 0) << "collector first, type second";
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(1, 1), 8);
}

TEST_F(BattleDropItemTest, DropsAreFoundByCollectorAndByDropperInOrder)
{
    BattleDropItem* drops = BattleDropItem::create();
    drops->addDropData(1, 2, 12, 3);
    drops->addDropData(2, 4, 13, 1);
    drops->addDropData(2, 6, 12, 3);
    // DropData orders its fields as type, dropper, count, collector, unlike addDropData: {1, 12,
    // 2, 3} is the drop added as 1, 2, 12, 3.
    EXPECT_EQ(drops->getDropDataByCollectorNumber(3), (std::vector<Drop>{{1, 12, 2, 3}, {2, 12, 6, 3}}));
    EXPECT_EQ(drops->getDropDataByDropperNumber(13), (std::vector<Drop>{{2, 13, 4, 1}}));
    EXPECT_TRUE(drops->getDropDataByDropperNumber(3).empty());
    drops->clear();
    EXPECT_TRUE(drops->getDropDataByCollectorNumber(3).empty());
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(3, 1), 0);
}

TEST_F(BattleDropItemTest, HugeCountsSaturate)
{
    BattleDropItem* drops = BattleDropItem::create();
    // Plainly adding the two counts would overflow an int, so the total has to stop at INT_MAX.
    drops->addDropData(1, INT_MAX, 12, 3);
    drops->addDropData(1, INT_MAX, 13, 3);
    EXPECT_EQ(drops->getTotalCountWithTypeAndCollectorNumber(3, 1), INT_MAX);
}

} // namespace
