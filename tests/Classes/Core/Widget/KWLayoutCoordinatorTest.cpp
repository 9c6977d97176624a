/*
 * Lays out lists of nodes in a grid around a centre and checks both the position of each node and
 * the rectangle returned for the whole grid. Each table row describes its list by flags, from
 * which the test makes nodes or null entries. The nodes start at a place no grid uses, so a node
 * left alone can be told from one that was placed.
 */
#include "Core/Widget/KWLayoutCoordinator.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Rect;
using engine::Vec2;

namespace {

// Nodes that start where no grid puts them.
const Vec2 kUnplaced(-999.0f, -999.0f);

struct GridCase {
    const char* name;
    // One entry a list entry: false for a null entry.
    std::vector<bool> entries;
    int columns;
    float cellWidth;
    float cellHeight;
    Vec2 center;
    // The places of the non-null nodes, in list order.
    std::vector<Vec2> places;
    Rect rect;
};

class KWLayoutCoordinatorTest : public ::testing::TestWithParam<GridCase> {
protected:
    // The nodes are made autoreleased and no frame runs here to drain them.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_P(KWLayoutCoordinatorTest, PlacesTheNodesAndReturnsTheGrid)
{
    const GridCase& c = GetParam();
    // Holds the non-null nodes in list order, matching the expected places, while `list` has the
    // raw pointers with the nulls still among them.
    std::vector<engine::RefPtr<engine::Node>> owned;
    std::vector<engine::Node*> list;
    for (bool present : c.entries) {
        engine::Node* node = present ? engine::Node::create() : nullptr;
        if (node) {
            node->setPosition(kUnplaced);
            owned.emplace_back(node);
        }
        list.push_back(node);
    }

    const Rect rect = KWLayoutCoordinator::alignNodesToCenter(list, c.center, c.columns, c.cellWidth, c.cellHeight);

    EXPECT_EQ(rect, c.rect);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(owned.size(), c.places.size());
    for (std::size_t i = 0; i < owned.size(); ++i) {
        EXPECT_EQ(owned[i]->getPosition(), c.places[i]) << "node " << i;
    }
}

const std::vector<bool> kFive(5, true);

// Five nodes in three columns need two rows, so the grid is 300 x 100 and starts at (-150, -50).
// The first cell's middle is (-100, 25), and later rows lie lower. The width follows from the
// columns, not the nodes: two nodes in four columns of 10 still give 40. Nulls count towards the
// rows: three of them in one column give a height of 30. With a column count of 0 or less the
// nodes stay where they were.
INSTANTIATE_TEST_SUITE_P(
    Grids, KWLayoutCoordinatorTest,
    ::testing::Values(
        GridCase{"FiveInThreeColumns",
                 kFive,
                 3,
                 100.0f,
                 50.0f,
                 Vec2(0.0f, 0.0f),
                 {Vec2(-100, 25), Vec2(0, 25), Vec2(100, 25), Vec2(-100, -25), Vec2(0, -25)},
                 Rect(-150, -50, 300, 100)},
        GridCase{"OneCellAroundItsCentre", {true}, 1, 30.0f, 40.0f, Vec2(10, 20), {Vec2(10, 20)}, Rect(-5, 0, 30, 40)},
        GridCase{"OneRowWiderThanItsNodes",
                 {true, true},
                 4,
                 10.0f,
                 10.0f,
                 Vec2(100, 100),
                 {Vec2(85, 100), Vec2(95, 100)},
                 Rect(80, 95, 40, 10)},
        GridCase{"NullEntriesTakeNoCellButCountForRows",
                 {true, false, true, true},
                 2,
                 10.0f,
                 10.0f,
                 Vec2(0, 0),
                 {Vec2(-5, 5), Vec2(5, 5), Vec2(-5, -5)},
                 Rect(-10, -10, 20, 20)},
        GridCase{"OnlyNullEntries", {false, false, false}, 1, 10.0f, 10.0f, Vec2(0, 0), {}, Rect(-5, -15, 10, 30)},
        GridCase{"NoColumnsMovesNothing", kFive, 0, 100.0f, 50.0f, Vec2(0, 0), std::vector<Vec2>(5, kUnplaced),
                 Rect::ZERO},
        GridCase{"NegativeColumnsMoveNothing", kFive, -2, 100.0f, 50.0f, Vec2(0, 0), std::vector<Vec2>(5, kUnplaced),
                 Rect::ZERO},
        GridCase{"EmptyList", {}, 3, 100.0f, 50.0f, Vec2(7, 7), {}, Rect::ZERO}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

} // namespace
