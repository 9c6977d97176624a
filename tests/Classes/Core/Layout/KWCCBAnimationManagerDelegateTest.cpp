/*
 * Builds small node trees by hand and checks how an animation-completed notice climbs them to the
 * closest ancestor that is also a delegate. The recording node is both tree node and delegate: it
 * writes down what it hears and, when told to, hands the notice on with passToAncestor, so a chain
 * of them shows how far one notice travels. The return value of passToAncestor tells whether a
 * delegate was found at all.
 */
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A node that notes each completion it is told and, when asked to, passes it on upward.
class RecordingNode : public engine::Node, public KWCCBAnimationManagerDelegate {
public:
    static RecordingNode* create(bool passesOn)
    {
        RecordingNode* node = engine::createWithInit<RecordingNode>();
        node->_passesOn = passesOn;
        return node;
    }

    // The short form names this node itself as the one whose sequence ended, so both forms fill
    // the same list.
    void completedAnimationSequenceNamed(const char* name) override { completedAnimationSequenceNamed(name, this); }
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override
    {
        // The name is copied into a std::string, while the node is kept as a bare pointer for
        // comparing.
        heard.emplace_back(name, node);
        if (_passesOn) {
            passToAncestor(this, name, node);
        }
    }

    std::vector<std::pair<std::string, engine::Node*>> heard;

private:
    bool _passesOn = false;
};

TEST(KWCCBAnimationManagerDelegateTest, TheNearestDelegateAncestorHearsTheNoticeUnchanged)
{
    engine::RefPtr<RecordingNode> outer(RecordingNode::create(false));
    RecordingNode* inner = RecordingNode::create(false);
    engine::Node* plain = engine::Node::create();
    engine::Node* page = engine::Node::create();
    outer->addChild(inner);
    // plain is no delegate, so the search from page has to step over it to reach inner.
    inner->addChild(plain);
    plain->addChild(page);

    EXPECT_TRUE(KWCCBAnimationManagerDelegate::passToAncestor(page, "end", page));
    ASSERT_EQ(inner->heard.size(), 1u);
    EXPECT_EQ(inner->heard[0].first, "end");
    EXPECT_EQ(inner->heard[0].second, page);
    EXPECT_TRUE(outer->heard.empty()) << "only the nearest is told";
}

TEST(KWCCBAnimationManagerDelegateTest, EachDelegateOnTheWayPassesItOnToTheTop)
{
    engine::RefPtr<RecordingNode> top(RecordingNode::create(false));
    RecordingNode* middle = RecordingNode::create(true);
    RecordingNode* lower = RecordingNode::create(true);
    engine::Node* page = engine::Node::create();
    top->addChild(middle);
    // Another plain node sits between the two delegates, so the hop from lower to middle must skip
    // it too.
    middle->addChild(engine::Node::create());
    middle->getChildren().front()->addChild(lower);
    lower->addChild(page);

    lower->completedAnimationSequenceNamed("start", page);
    const std::vector<std::pair<std::string, engine::Node*>> once = {{"start", page}};
    EXPECT_EQ(lower->heard, once);
    EXPECT_EQ(middle->heard, once);
    EXPECT_EQ(top->heard, once);
}

TEST(KWCCBAnimationManagerDelegateTest, WithoutADelegateAboveTheNoticeEnds)
{
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* page = engine::Node::create();
    root->addChild(page);
    EXPECT_FALSE(KWCCBAnimationManagerDelegate::passToAncestor(page, "end", page));
    // A root has no parent to ask, and a null start has nothing to climb from; both answer false.
    EXPECT_FALSE(KWCCBAnimationManagerDelegate::passToAncestor(root.get(), "end", page));
    EXPECT_FALSE(KWCCBAnimationManagerDelegate::passToAncestor(nullptr, "end", page));
}

} // namespace
