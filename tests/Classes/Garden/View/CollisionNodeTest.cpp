/*
 * Checks the geometry of a collision node: its world rectangle, the contact test, the count of
 * touched edges and the direction drawn from that count. Most tests place nodes through the
 * fixture, run a pass and read the results, because the rectangles, targets and squares are
 * brought up to date by the pass and not by moving a node. The pair table covers two nodes from
 * both sides; later tests add several targets, nested transforms, types and the debug rectangle.
 * Creation and the direction rule are checked without a scene.
 */
#include "Garden/View/CollisionNode.h"

#include "CollisionScene.h"
#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

#include <string>

using collisiontest::CollisionScene;
using collisiontest::namesOf;
using collisiontest::RecordingObserver;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using Square = CollisionNode::Square;

namespace {

// One row describes a single contact twice, once for each node, because the squares of the two
// sides usually differ.
struct PairCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only, as GoogleTest demands.
    const char* name;
    Rect a;
    Rect b;
    bool collided;
    Square squareOfA; // top, left, right, bottom
    // Follows from the square: x is 1 when right outnumbers left and -1 when left outnumbers
    // right, y does the same for top over bottom, and a tie gives 0.
    Vec2 vectorOfA;
    Square squareOfB;
    Vec2 vectorOfB;
};

// Each pair seen from both sides: a touching edge or corner counts as inside, a contained node has
// all four edges buried, the container none.
const PairCase kPairs[] = {
    {"ApartSideways", {0, 0, 10, 10}, {20, 0, 10, 10}, false, {}, {0, 0}, {}, {0, 0}},
    {"ApartAbove", {0, 0, 10, 10}, {0, 10.5f, 10, 10}, false, {}, {0, 0}, {}, {0, 0}},
    {"ApartBySliver", {0, 0, 10, 10}, {10.01f, 0, 10, 10}, false, {}, {0, 0}, {}, {0, 0}},
    {"TouchingRightEdge", {0, 0, 10, 10}, {10, 0, 10, 10}, true, {1, 0, 1, 1}, {1, 0}, {1, 1, 0, 1}, {-1, 0}},
    {"TouchingTopEdge", {0, 0, 10, 10}, {0, 10, 10, 10}, true, {1, 1, 1, 0}, {0, 1}, {0, 1, 1, 1}, {0, -1}},
    {"TouchingCorner", {0, 0, 10, 10}, {10, 10, 10, 10}, true, {1, 0, 1, 0}, {1, 1}, {0, 1, 0, 1}, {-1, -1}},
    {"OverlappingRightPart", {0, 0, 10, 10}, {5, -5, 20, 20}, true, {1, 0, 1, 1}, {1, 0}, {0, 1, 0, 0}, {-1, 0}},
    {"OverlappingBottomLeft", {10, 10, 10, 10}, {0, 0, 15, 15}, true, {0, 1, 0, 1}, {-1, -1}, {1, 0, 1, 0}, {1, 1}},
    {"OverlappingSameRect", {3, 4, 10, 10}, {3, 4, 10, 10}, true, {1, 1, 1, 1}, {0, 0}, {1, 1, 1, 1}, {0, 0}},
    {"Contained", {5, 5, 10, 10}, {0, 0, 20, 20}, true, {1, 1, 1, 1}, {0, 0}, {}, {0, 0}},
    {"ZeroSizeInside", {5, 5, 0, 0}, {0, 0, 10, 10}, true, {1, 1, 1, 1}, {0, 0}, {}, {0, 0}},
    {"ZeroSizeOnEdge", {10, 5, 0, 0}, {0, 0, 10, 10}, true, {1, 1, 1, 1}, {0, 0}, {0, 0, 1, 0}, {1, 0}},
    {"ZeroSizeOutside", {15, 5, 0, 0}, {0, 0, 10, 10}, false, {}, {0, 0}, {}, {0, 0}},
    {"ZeroSizeOnZeroSize", {7, 7, 0, 0}, {7, 7, 0, 0}, true, {1, 1, 1, 1}, {0, 0}, {1, 1, 1, 1}, {0, 0}},
    {"ZeroWidthCrossing", {5, -5, 0, 20}, {0, 0, 10, 10}, true, {0, 1, 1, 0}, {0, 0}, {1, 0, 0, 1}, {0, 0}},
};

class CollisionPairTest : public CollisionScene, public ::testing::WithParamInterface<PairCase> {};

// An edge counts when it lies within the other node's range on that axis, ends included. In
// OverlappingRightPart, a spans 0 to 10 both ways and b spans x 5 to 25 and y -5 to 15. The top
// (10), right (10) and bottom (0) of a lie inside, its left (0) does not, giving 1, 0, 1, 1. Top
// and bottom cancel, so the vector is (1, 0). Of b, only the left edge at 5 lies inside a.
TEST_P(CollisionPairTest, CollidedSquareAndVectorFromBothSides)
{
    const PairCase& c = GetParam();
    CollisionNode* a = place("a", c.a);
    CollisionNode* b = place("b", c.b);
    // Needed before isCollided as well, which compares the world rectangles taken at the start of
    // a pass.
    pass();

    EXPECT_EQ(a->isCollided(b), c.collided);
    EXPECT_EQ(b->isCollided(a), c.collided);
    EXPECT_EQ(namesOf(a->getTargets()), c.collided ? std::vector<std::string>{"b"} : std::vector<std::string>{});
    EXPECT_EQ(namesOf(b->getTargets()), c.collided ? std::vector<std::string>{"a"} : std::vector<std::string>{});
    EXPECT_EQ(a->hasCollidedTarget(), c.collided);

    // Edges are counted for colliding pairs only. In ApartSideways the top and bottom of a lie
    // within the height of b, yet the square stays zero because the two never touch.
    EXPECT_EQ(a->getSquare(), c.squareOfA);
    EXPECT_EQ(b->getSquare(), c.squareOfB);
    EXPECT_EQ(CollisionNode::getMostCollidedVector(a->getSquare()), c.vectorOfA);
    EXPECT_EQ(CollisionNode::getMostCollidedVector(b->getSquare()), c.vectorOfB);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CollisionPairTest, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// Calls the rule with bare counts, including ones above 1 as several targets produce them. The
// size of a lead makes no difference: 4 right against 1 left still gives x 1, and 1 top against 2
// bottom gives y -1.
TEST(CollisionNodeVector, PointsToTheSideCountedMost)
{
    struct Case {
        Square square;
        Vec2 vector;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0}},   {{2, 1, 1, 2}, {0, 0}},  {{1, 0, 0, 0}, {0, 1}},  {{0, 0, 0, 1}, {0, -1}},
        {{0, 0, 1, 0}, {1, 0}},   {{0, 1, 0, 0}, {-1, 0}}, {{3, 2, 1, 1}, {-1, 1}}, {{1, 1, 4, 2}, {1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionNode::getMostCollidedVector(c.square), c.vector)
            << "top " << c.square.top << " left " << c.square.left << " right " << c.square.right << " bottom "
            << c.square.bottom;
    }
}

TEST_F(CollisionScene, SquareCountsEveryTargetOfThePass)
{
    // Held on the right by two nodes and on the left by one: it leans right.
    CollisionNode* middle = place("middle", {10, 0, 10, 10});
    // Taller than the middle node at both ends, so it takes in the top, right and bottom edges.
    place("right1", {15, -5, 10, 20});
    // Spans y 2 to 5, between the middle node's bottom and top, so it adds to the right edge
    // alone.
    place("right2", {18, 2, 10, 3});
    place("left", {0, -5, 12, 20});
    pass();

    EXPECT_EQ(namesOf(middle->getTargets()), (std::vector<std::string>{"right1", "right2", "left"}));
    // Top and bottom come from right1 and left, the right edge from right1 and right2, the left
    // edge from left alone. Right leads by 2 to 1 and top ties with bottom, hence (1, 0).
    EXPECT_EQ(middle->getSquare(), (Square{2, 1, 2, 2}));
    EXPECT_EQ(CollisionNode::getMostCollidedVector(middle->getSquare()), Vec2(1, 0));

    // The next pass starts its count afresh.
    middle->setPosition(Vec2(100, 100));
    pass();
    EXPECT_EQ(middle->getSquare(), Square{});
}

TEST_F(CollisionScene, WorldRectangleCarriesTheParentsScaleAndPosition)
{
    // A unit's collision area is centred on its position; the unit stands in a scaled, moved layer.
    engine::Node* garden = engine::Node::create();
    garden->setPosition(Vec2(100, 50));
    garden->setScale(2.0f);
    scene->addChild(garden);
    engine::Node* unit = engine::Node::create();
    unit->setPosition(Vec2(30, 20));
    garden->addChild(unit);

    // Built by hand instead of through place(), which would put the anchor at the bottom left; the
    // node must then be added to the manager here, or the pass would not update its rectangle.
    CollisionNode* area = CollisionNode::create(Size(10, 20));
    area->setAnchorPoint(Vec2(0.5f, 0.5f));
    unit->addChild(area);
    manager->add(area);
    pass();
    // The centre is 100 + 2 * 30 = 160 and 50 + 2 * 20 = 90. The doubled size of 20 by 40 reaches
    // half its extent to each side, so the origin is (150, 70).
    EXPECT_EQ(area->getWorldRect(), Rect(150, 70, 20, 40));

    // The transform is taken at the start of a pass: moving the unit shows in the next one only.
    unit->setPosition(Vec2(40, 20));
    EXPECT_EQ(area->getWorldRect(), Rect(150, 70, 20, 40));
    pass();
    // Ten points in the unit's parent are twenty in the world, since the layer doubles them: x
    // goes from 150 to 170.
    EXPECT_EQ(area->getWorldRect(), Rect(170, 70, 20, 40));

    // A mirrored unit keeps a proper rectangle; a turned layer gives the box around the turned area.
    unit->setScaleX(-1.0f);
    pass();
    EXPECT_EQ(area->getWorldRect(), Rect(170, 70, 20, 40));
    garden->setRotation(90.0f);
    pass();
    const Rect& turned = area->getWorldRect();
    // The quarter turn swaps width and height. It also carries the unit's offset (40, 20) to (20,
    // -40), which doubled and added to (100, 50) puts the centre at (140, -30). Tolerances are
    // used because a rotation in floats is not exact.
    EXPECT_NEAR(turned.size.width, 40.0f, 1e-3f);
    EXPECT_NEAR(turned.size.height, 20.0f, 1e-3f);
    EXPECT_NEAR(turned.getMidX(), 100.0f + 2 * 20.0f, 1e-3f);
    EXPECT_NEAR(turned.getMidY(), 50.0f - 2 * 40.0f, 1e-3f);
}

TEST_F(CollisionScene, NodesUnderDifferentParentsMeetInWorldSpace)
{
    // Scaled by 2 from (100, 0), the left node's (0, 0, 10, 10) covers (100, 0)-(120, 20) and just
    // touches the right node placed at (120, 5) in the scene.
    engine::Node* scaled = engine::Node::create();
    scaled->setPosition(Vec2(100, 0));
    scaled->setScale(2.0f);
    scene->addChild(scaled);
    CollisionNode* left = place("left", {0, 0, 10, 10}, scaled);
    CollisionNode* right = place("right", {120, 5, 10, 10});
    pass();
    EXPECT_TRUE(left->isCollided(right));
    // The left node's right edge at 120 lies on the other's left edge, but its top (20) and bottom
    // (0) fall outside y 5 to 15. Seen from the right node, both 15 and 5 fall inside 0 to 20, so
    // three edges count.
    EXPECT_EQ(left->getSquare(), (Square{0, 0, 1, 0}));
    EXPECT_EQ(right->getSquare(), (Square{1, 1, 0, 1}));

    // The right edge now ends at 100 + 1.9 * 10 = 119, one point short of the other node.
    scaled->setScale(1.9f);
    pass();
    EXPECT_FALSE(left->isCollided(right));
    EXPECT_FALSE(left->hasCollidedTarget());
}

TEST_F(CollisionScene, TypeComesFromTheObserver)
{
    RecordingObserver frame(4);
    RecordingObserver unit(2);
    CollisionNode* a = place("a", {0, 0, 10, 10});
    CollisionNode* b = place("b", {5, 0, 10, 10});
    CollisionNode* loose = place("loose", {8, 0, 10, 10});
    a->setObserver(&frame);
    b->setObserver(&unit);

    EXPECT_EQ(a->getType(), 4);
    EXPECT_EQ(b->getType(), 2);
    EXPECT_EQ(loose->getType(), -1);

    pass();
    // The three nodes overlap one another, so the loose one has entered a (type 4) and b (type 2).
    // The list is read after a single pass; another would move both to stayed.
    engine::Array* touching = loose->getEntered();
    EXPECT_TRUE(CollisionNode::isContainedType(4, touching));
    EXPECT_TRUE(CollisionNode::isContainedType(2, touching));
    EXPECT_FALSE(CollisionNode::isContainedType(3, touching));
    // A type of -1 is matched like the others: it is missing here because both nodes have
    // observers, and found in the list of a, which holds the loose node.
    EXPECT_FALSE(CollisionNode::isContainedType(-1, touching));
    EXPECT_TRUE(CollisionNode::isContainedType(-1, a->getEntered()));
    EXPECT_FALSE(CollisionNode::isContainedType(4, nullptr));
    EXPECT_TRUE(CollisionNode::isContainedNode(a, touching));
    EXPECT_FALSE(CollisionNode::isContainedNode(loose, touching));
    EXPECT_FALSE(CollisionNode::isContainedNode(nullptr, touching));
    EXPECT_FALSE(CollisionNode::isContainedNode(a, nullptr));
    EXPECT_TRUE(a->isSame(a));
    EXPECT_FALSE(a->isSame(b));
    EXPECT_FALSE(a->isCollided(nullptr));
}

TEST_F(CollisionScene, DebugRectangleShowsTheAreaAndWhetherItTouches)
{
    CollisionNode* node = place("node", {0, 0, 30, 20});
    node->setVisibleOfDebugArea(true);
    // Switching it on twice must not add a second rectangle, which the child count of 1 confirms.
    node->setVisibleOfDebugArea(true);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    auto* area = dynamic_cast<engine::LayerColor*>(node->getChildByTag(CollisionNode::kDebugAreaTag));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getColor(), engine::Color3B::GREEN);
    EXPECT_EQ(area->getOpacity(), 64);
    EXPECT_EQ(area->getContentSize(), Size(30, 20));
    // At the origin and with its anchor ignored, the rectangle's bottom left corner sits on the
    // node's own, so equal sizes are enough to cover the area.
    EXPECT_EQ(area->getPosition(), Vec2::ZERO);
    EXPECT_TRUE(area->isIgnoreAnchorPointForPosition());

    // The owner refreshes the size every frame: blue while something touches, green again after.
    CollisionNode* other = place("other", {25, 0, 10, 10});
    pass();
    // Comes after the pass because the colour is chosen from the contacts known when the size is
    // set.
    node->setAreaSize(Size(40, 25));
    EXPECT_EQ(node->getContentSize(), Size(40, 25));
    EXPECT_EQ(area->getContentSize(), Size(40, 25));
    EXPECT_EQ(area->getColor(), engine::Color3B::BLUE);
    EXPECT_EQ(area->getOpacity(), 64);

    other->setPosition(Vec2(200, 0));
    pass();
    node->setAreaSize(Size(40, 25));
    EXPECT_EQ(area->getColor(), engine::Color3B::GREEN);

    node->setVisibleOfDebugArea(false);
    EXPECT_EQ(node->getChildByTag(CollisionNode::kDebugAreaTag), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // Without the rectangle a size change touches only the node.
    node->setAreaSize(Size(5, 5));
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), Size(5, 5));
}

TEST(CollisionNodeCreate, StartsEmptyWithItsSize)
{
    // No parent holds this node, so the RefPtr keeps it alive for the length of the test.
    engine::RefPtr<CollisionNode> node = CollisionNode::create(Size(12, 8));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getContentSize(), Size(12, 8));
    EXPECT_EQ(node->getDumpClassName(), "CollisionNode");
    // The lists exist from creation on, so a caller may read them before any pass has run.
    for (engine::Array* list : {node->getTargets(), node->getEntered(), node->getStayed(), node->getExited()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    EXPECT_FALSE(node->hasCollidedTarget());
    EXPECT_FALSE(node->hasEnteredTarget());
    EXPECT_FALSE(node->hasStayedTarget());
    EXPECT_FALSE(node->hasExitedTarget());
    EXPECT_EQ(node->getType(), -1);
    EXPECT_EQ(node->getSquare(), Square{});
    // A null target is ignored; if it were stored, the node would count as collided.
    node->addTarget(nullptr);
    EXPECT_FALSE(node->hasCollidedTarget());
}

} // namespace
