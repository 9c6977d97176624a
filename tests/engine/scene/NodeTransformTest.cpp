/*
 * Checks how a node maps points between its own space, its parent's and the world, and that cached
 * transforms stay correct when properties change. Tables of placements give points and boxes
 * worked out by hand, and each point is mapped forwards and back again. Further tests cover
 * nesting, anchor-relative and touch conversions, and nodes scaled to nothing. The last ones
 * compare a node changed step by step with one freshly built from the same values, using exact
 * equality instead of a tolerance. No frames are stepped, as transforms are computed when asked
 * for.
 */
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using engine::Director;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

class NodeTransformTest : public ::testing::Test {
protected:
    void SetUp() override { Director::resetForTests(); }
    void TearDown() override { Director::resetForTests(); }
};

// All the properties that shape a node's transform. The tables fill it by position, so the field
// order matters: {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90} is a turn of 90 degrees at scale 1.
// Left-out fields mean no scaling, turn or skew.
struct Placement {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    float skewX = 0.0f;
    float skewY = 0.0f;
    bool ignoreAnchor = false;
};

// Builds a node without a parent from the given values; its parent space is then also world space
// until it is added somewhere.
Node* place(const Placement& p)
{
    Node* node = Node::create();
    node->setPosition(p.position);
    node->setAnchorPoint(p.anchor);
    node->setContentSize(p.size);
    node->setScale(p.scaleX, p.scaleY);
    node->setRotation(p.rotation);
    node->setSkewX(p.skewX);
    node->setSkewY(p.skewY);
    node->ignoreAnchorPointForPosition(p.ignoreAnchor);
    return node;
}

// One row of the mapping table: the point local, in the node's own space, must land on inParent.
// Local coordinates count from the lower left corner of the content, not from the anchor.
struct TransformCase {
    const char* label;
    Placement placement;
    Vec2 local;
    Vec2 inParent;
};

class NodeToParentTest : public NodeTransformTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeToParentTest, MapsLocalPointsIntoTheParent)
{
    const TransformCase& c = GetParam();
    Node* parent = Node::create();
    Node* node = place(c.placement);
    parent->addChild(node);
    Vec2 mapped = node->getNodeToParentTransform().apply(c.local);
    EXPECT_NEAR(mapped.x, c.inParent.x, 1e-3f);
    EXPECT_NEAR(mapped.y, c.inParent.y, 1e-3f);
    // The parent sits at the origin untransformed, so parent space is world space here.
    Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.inParent.x, 1e-3f);
    EXPECT_NEAR(world.y, c.inParent.y, 1e-3f);
    // The inverse is checked from the table's expected point, not from the mapped one, so an error
    // in the forward direction cannot cancel out here.
    Vec2 back = node->convertToNodeSpace(c.inParent);
    EXPECT_NEAR(back.x, c.local.x, 1e-3f);
    EXPECT_NEAR(back.y, c.local.y, 1e-3f);
}

// A point is taken relative to the anchor, scaled, skewed and turned, then moved to the position.
// In RotationAboutAnchor the anchor is (20, 10), so (40, 10) is (20, 0) from it; a clockwise
// quarter turn makes that (0, -20), and adding (100, 50) gives (100, 30). With the anchor ignored
// the unscaled corner goes to the position, which puts the anchor at (120, 60); at scale 2 the
// corner lies (-40, -20) from there, at (80, 40).
INSTANTIATE_TEST_SUITE_P(
    Placements, NodeToParentTest,
    ::testing::Values(
        TransformCase{"AnchorMiddle", {{100, 50}, {0.5f, 0.5f}, {40, 20}}, {0, 0}, {80, 40}},
        TransformCase{"AnchorPointLandsOnPosition", {{100, 50}, {0.5f, 0.5f}, {40, 20}}, {20, 10}, {100, 50}},
        TransformCase{"AnchorTopRight", {{100, 50}, {1, 1}, {40, 20}}, {0, 0}, {60, 30}},
        TransformCase{"ScaleAboutAnchor", {{100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 2}, {0, 0}, {60, 30}},
        TransformCase{"RotationIsClockwise", {{0, 0}, {0, 0}, {10, 10}, 1, 1, 90}, {10, 0}, {0, -10}},
        TransformCase{"NegativeRotationIsCounterClockwise", {{0, 0}, {0, 0}, {10, 10}, 1, 1, -90}, {10, 0}, {0, 10}},
        TransformCase{"RotationAboutAnchor", {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90}, {40, 10}, {100, 30}},
        TransformCase{"NegativeScaleMirrors", {{100, 50}, {0.5f, 0.5f}, {40, 20}, -1, 1}, {0, 10}, {120, 50}},
        TransformCase{"MirrorVertically", {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, -1}, {20, 20}, {100, 40}},
        TransformCase{
            "IgnoreAnchorPlacesCorner", {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, 0, 0, true}, {0, 0}, {100, 50}},
        TransformCase{"IgnoreAnchorStillScalesAboutAnchor",
                      {{100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, 0, 0, true},
                      {0, 0},
                      {80, 40}},
        TransformCase{"SkewX", {{0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 45, 0}, {0, 10}, {10, 10}},
        TransformCase{"SkewY", {{0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 0, 45}, {10, 0}, {10, 10}}),
    [](const auto& info) { return std::string(info.param.label); });

// One row of the box table; box is the upright rectangle around the node's content, in parent
// space.
struct BoxCase {
    const char* label;
    Placement placement;
    Rect box;
};

class NodeBoundingBoxTest : public NodeTransformTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(NodeBoundingBoxTest, IsTheContentRectangleInParentSpace)
{
    const BoxCase& c = GetParam();
    Rect box = place(c.placement)->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3f);
    EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3f);
    EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3f);
}

// Turned: a 40 by 20 box turned a quarter about its middle at (100, 50) becomes 20 by 40, with its
// origin at (90, 30). Mirrored: the content runs from x 100 down to 60, and the box must still
// report its lower edge as origin and a positive width of 40.
INSTANTIATE_TEST_SUITE_P(
    Boxes, NodeBoundingBoxTest,
    ::testing::Values(BoxCase{"Plain", {{100, 50}, {0.5f, 0.5f}, {40, 20}}, {80, 40, 40, 20}},
                      BoxCase{"Scaled", {{100, 50}, {0, 0}, {40, 20}, 0.5f, 2}, {100, 50, 20, 40}},
                      BoxCase{"Turned", {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90}, {90, 30, 20, 40}},
                      BoxCase{"Mirrored", {{100, 50}, {0, 0}, {40, 20}, -1, 1}, {60, 50, 40, 20}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(NodeTransformTest, NestedParentsComposeInOrder)
{
    Node* root = Node::create();
    Node* parent = place({{200, 100}, {0, 0}, {100, 100}, 2, 2});
    Node* child = place({{10, 10}, {0, 0}, {10, 10}, 1, 1, 90});
    root->addChild(parent);
    parent->addChild(child);
    // Child: (5, 0) turns to (0, -5), moves to (10, 5); parent doubles it and moves it.
    Vec2 world = child->convertToWorldSpace(Vec2(5, 0));
    EXPECT_NEAR(world.x, 220.0f, 1e-3f);
    EXPECT_NEAR(world.y, 110.0f, 1e-3f);
    // The way back has to undo the parent before the child, the reverse of the order used above.
    Vec2 local = child->convertToNodeSpace(Vec2(220, 110));
    EXPECT_NEAR(local.x, 5.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);

    // Moving an ancestor moves the world transform of every descendant.
    root->setPosition(Vec2(-20, 0));
    // Only the root was changed, and the child's world transform had been read before, so a value
    // cached in the child must not be reused: 220 - 20 = 200.
    EXPECT_NEAR(child->convertToWorldSpace(Vec2(5, 0)).x, 200.0f, 1e-3f);
}

// The AR forms count from the anchor point instead of the lower left corner. The anchor lies at
// (100, 50), so that world point reads as (0, 0), and an offset of (20, 0) leads to (120, 50).
TEST_F(NodeTransformTest, AnchorRelativeConversions)
{
    Node* node = place({{100, 50}, {0.5f, 0.5f}, {40, 20}});
    Vec2 ar = node->convertToNodeSpaceAR(Vec2(100, 50));
    EXPECT_NEAR(ar.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ar.y, 0.0f, 1e-4f);
    Vec2 world = node->convertToWorldSpaceAR(Vec2(20, 0));
    EXPECT_NEAR(world.x, 120.0f, 1e-4f);
    EXPECT_NEAR(world.y, 50.0f, 1e-4f);
}

TEST_F(NodeTransformTest, TouchFormUsesTheTouchLocation)
{
    Node* node = place({{100, 50}, {0.5f, 0.5f}, {40, 20}});
    engine::Touch touch;
    // The touch starts at the origin and then moves, so the results show that the current location
    // is used and not the starting one.
    touch.setTouchInfo(1, Vec2(0, 0));
    touch.moveTo(Vec2(90, 45));
    // The node's lower left corner is at (80, 40), so the touch at (90, 45) is (10, 5) inside it,
    // or (-10, -5) from the anchor.
    Vec2 local = node->convertTouchToNodeSpace(&touch);
    EXPECT_NEAR(local.x, 10.0f, 1e-4f);
    EXPECT_NEAR(local.y, 5.0f, 1e-4f);
    Vec2 ar = node->convertTouchToNodeSpaceAR(&touch);
    EXPECT_NEAR(ar.x, -10.0f, 1e-4f);
    EXPECT_NEAR(ar.y, -5.0f, 1e-4f);
    // A null touch is accepted and gives the zero vector.
    EXPECT_EQ(node->convertTouchToNodeSpace(nullptr), Vec2::ZERO);
}

TEST_F(NodeTransformTest, ANodeSquashedToNothingHoldsNoPoint)
{
    // Scaled to zero on one axis (a pop-up closing), or inside a parent that is.
    Node* popup = place({{480, 320}, {0.5f, 0.5f}, {400, 300}, 1, 0});
    Node* button = place({{0, 0}, {0, 0}, {100, 40}});
    popup->addChild(button);
    // A zero scale has no inverse, so the conversion has no true answer and must give a point
    // outside any content. Returning the world point unchanged would fail for (50, 20), which lies
    // inside the button's rectangle; (280, 320) and (480, 320) lie on the line the popup has
    // collapsed to.
    const Rect content(0, 0, 100, 40);
    for (const Vec2& world : {Vec2(50, 20), Vec2(280, 320), Vec2(330, 190), Vec2(480, 320)}) {
        EXPECT_FALSE(content.containsPoint(button->convertToNodeSpace(world))) << world.x << "," << world.y;
        EXPECT_FALSE(Rect(0, 0, 400, 300).containsPoint(popup->convertToNodeSpace(world)));
    }
    // Once it opens again it holds its points again.
    popup->setScale(1.0f);
    // At full scale the popup's lower left corner, where the button sits, is at (480 - 200, 320 -
    // 150) = (280, 170), so (330, 190) is the button's middle.
    Vec2 local = button->convertToNodeSpace(Vec2(330, 190));
    EXPECT_NEAR(local.x, 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, 20.0f, 1e-3f);
}

TEST_F(NodeTransformTest, ChangingAPropertyRefreshesTheCachedTransform)
{
    Node* node = place({{0, 0}, {0, 0}, {10, 10}});
    // This first read fills the cache; without it the later check could pass even if the setters
    // failed to mark the transform as stale.
    EXPECT_EQ(node->getNodeToParentTransform().apply(Vec2(1, 1)), Vec2(1, 1));
    node->setPositionX(5);
    node->setScaleY(3);
    // The point (1, 1) is scaled to (1, 3) and moved by 5 in x, giving (6, 3).
    Vec2 p = node->getNodeToParentTransform().apply(Vec2(1, 1));
    EXPECT_NEAR(p.x, 6.0f, 1e-5f);
    EXPECT_NEAR(p.y, 3.0f, 1e-5f);
}

TEST_F(NodeTransformTest, EachChangeGivesTheTransformOfAFreshNode)
{
    // The turn, scale and skew part is kept while only the placement changes: after each single
    // change, in any order, the cached transform is to the bit that of a node made with the same
    // values.
    Placement now{{7, 3}, {0.5f, 0.5f}, {20, 10}, 2, 3, 30, 10, -15};
    Node* node = place(now);
    // Equality here is exact, with no tolerance. Reading the transform before the loop also makes
    // sure that the first change meets a filled cache.
    ASSERT_TRUE(node->getNodeToParentTransform() == place(now)->getNodeToParentTransform());
    using Change = std::function<void(Placement&, Node*)>;
    // Each change assigns to the placement inside the setter call, so the record and the node
    // receive the same value. The changes add up: a later step runs on top of all earlier ones,
    // which mixes position changes with changes to the turn, scale and skew.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"position", [](Placement& p, Node* n) { n->setPosition(p.position = Vec2(-4, 11)); }},
        {"anchor", [](Placement& p, Node* n) { n->setAnchorPoint(p.anchor = Vec2(0.25f, 1)); }},
        {"size", [](Placement& p, Node* n) { n->setContentSize(p.size = Size(8, 30)); }},
        {"ignore anchor", [](Placement& p, Node* n) { n->ignoreAnchorPointForPosition(p.ignoreAnchor = true); }},
        {"rotation", [](Placement& p, Node* n) { n->setRotation(p.rotation = -75); }},
        {"position again", [](Placement& p, Node* n) { n->setPositionX(p.position.x = 1); }},
        {"scale", [](Placement& p, Node* n) { n->setScaleX(p.scaleX = -1.5f); }},
        {"skew", [](Placement& p, Node* n) { n->setSkewX(p.skewX = 0); }},
        {"rotation to zero", [](Placement& p, Node* n) { n->setRotation(p.rotation = 0); }},
        {"position last", [](Placement& p, Node* n) { n->setPositionY(p.position.y = 9); }},
    };
    for (const auto& [label, change] : changes) {
        change(now, node);
        // The label names the step at which the kept part and a full computation first differ.
        EXPECT_TRUE(node->getNodeToParentTransform() == place(now)->getNodeToParentTransform()) << label;
    }
}

TEST_F(NodeTransformTest, TurningAndSkewingBackLeavesNoTrace)
{
    // The turn and the skew are computed only while they are not zero: set back, the node maps
    // exactly as one that never had them, and a turn of -0 keeps the signed zero its sine gives.
    const Placement plain{{7, 3}, {0.5f, 0.5f}, {20, 10}, 2, 3};
    Node* fresh = place(plain);
    Node* node = place({{7, 3}, {0.5f, 0.5f}, {20, 10}, 2, 3, 30, 10, -15});
    // Reading the turned transform first proves that the two really differ, and leaves a cached
    // result that the resets below must replace.
    EXPECT_FALSE(node->getNodeToParentTransform() == fresh->getNodeToParentTransform());
    node->setRotation(0.0f);
    node->setSkewX(0.0f);
    node->setSkewY(0.0f);
    EXPECT_TRUE(node->getNodeToParentTransform() == fresh->getNodeToParentTransform());
    node->setRotation(-0.0f);
    // Zero and minus zero compare equal, so == cannot tell these cases apart and the sign bit is
    // read instead. The untouched node has minus zero in b, while a turn of -0 flips it to plus
    // zero.
    EXPECT_FALSE(std::signbit(node->getNodeToParentTransform().b));
    EXPECT_TRUE(std::signbit(fresh->getNodeToParentTransform().b));
}

} // namespace
