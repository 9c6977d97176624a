/*
 * Checks the two tree walks of NodeUtils, one going up from a node and one going down. The
 * visibility question is asked of small three-level trees that a parameter table switches on and
 * off, and once of no node. The z order is set on a node inside a larger tree, so that the nodes
 * outside its subtree show whether the walk stayed within it. Nodes come from create() and are
 * left to the autorelease pool, so each test that builds a tree clears the pool and resets the
 * shared director.
 */
#include "Core/Widget/NodeUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VisibleCase {
    const char* name;
    bool node;
    bool parent;
    bool grandparent;
    bool expected;
};

class NodeUtilsVisibleTest : public ::testing::TestWithParam<VisibleCase> {
protected:
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance().clear();
        engine::Director::resetForTests();
    }
};

TEST_P(NodeUtilsVisibleTest, AsksEveryAncestor)
{
    const VisibleCase& c = GetParam();
    engine::Node* grandparent = engine::Node::create();
    engine::Node* parent = engine::Node::create();
    engine::Node* node = engine::Node::create();
    grandparent->addChild(parent);
    parent->addChild(node);
    grandparent->setVisible(c.grandparent);
    parent->setVisible(c.parent);
    node->setVisible(c.node);

    EXPECT_EQ(NodeUtils::isAncestorsVisible(node), c.expected);
}

// Each row after the first hides exactly one level, so a failing row names the level that the walk
// missed.
INSTANTIATE_TEST_SUITE_P(Trees, NodeUtilsVisibleTest,
                         ::testing::Values(VisibleCase{"AllVisible", true, true, true, true},
                                           VisibleCase{"NodeHidden", false, true, true, false},
                                           VisibleCase{"ParentHidden", true, false, true, false},
                                           VisibleCase{"GrandparentHidden", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NodeUtilsTest, NoNodeIsNotVisible)
{
    EXPECT_FALSE(NodeUtils::isAncestorsVisible(nullptr));
}

TEST(NodeUtilsTest, GlobalZOrderReachesEveryDescendantOnly)
{
    engine::Director::resetForTests();
    engine::Node* root = engine::Node::create();
    engine::Node* node = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    engine::Node* sibling = engine::Node::create();
    root->addChild(node);
    root->addChild(sibling);
    node->addChild(child);
    child->addChild(grandchild);

    // The call starts at node and not at root, so root above it and sibling beside it must keep 0.
    NodeUtils::setGlobalZOrderRecursively(node, 100.0f);
    // A null node has to be accepted, and the 100s read below must not turn into 5.
    NodeUtils::setGlobalZOrderRecursively(nullptr, 5.0f);

    EXPECT_EQ(node->getGlobalZOrder(), 100.0f);
    EXPECT_EQ(child->getGlobalZOrder(), 100.0f);
    EXPECT_EQ(grandchild->getGlobalZOrder(), 100.0f);
    EXPECT_EQ(root->getGlobalZOrder(), 0.0f);
    EXPECT_EQ(sibling->getGlobalZOrder(), 0.0f);
    engine::AutoreleasePool::getInstance().clear();
    engine::Director::resetForTests();
}

} // namespace
