/*
 * Tests a comment balloon that folds and unfolds through named timelines. Its buttons only tell an
 * observer, and the observer here answers by calling hide or appear on the node, so a tap travels
 * from button to recorder and back to the node. A hide or appear that arrives while a timeline
 * runs is dropped, while hiding takes effect whatever is running.
 */
#include "Profile/QOXProfileCommentNode.h"

#include "Classes/QOX/UnitCardStage.h"

#include "Profile/QOXProfileCommentNodeObserver.h"

#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hears the buttons and, as the profile page does, folds or unfolds the balloon in answer.
class CommentRecorder : public QOXProfileCommentNodeObserver {
public:
    void selectedHide(QOXProfileCommentNode* node) override
    {
        // The press is noted before the node is asked to fold, so heard also holds presses whose
        // fold the node then drops.
        heard.push_back("hide");
        node->hide();
    }
    void selectedAppear(QOXProfileCommentNode* node) override
    {
        heard.push_back("appear");
        node->appear();
    }
    std::vector<std::string> heard;
};

class QOXProfileCommentNodeTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        _node = onStage(QOXProfileCommentNode::createFromCcbi());
        ASSERT_NE(_node, nullptr);
        _node->setObserver(&_recorder);
        _node->setPosition(engine::Vec2(320, 480));
        _driver.stepFrames(1);
    }

    std::string running() const { return _node->getCCBAnimationManager()->getRunningSequenceName(); }
    std::string lastCompleted() const { return _node->getCCBAnimationManager()->getLastCompletedSequenceName(); }

    // The balloon's control button of that selector's kind, by its place in the file: the fold
    // button inside the balloon, the unfold button beside it.
    engine::ControlButton* button(bool fold) const
    {
        std::vector<engine::ControlButton*> buttons;
        testsupport::findNode(_node, [&](engine::Node* node) {
            if (auto* b = dynamic_cast<engine::ControlButton*>(node)) {
                buttons.push_back(b);
            }
            // Answering false keeps the search going, so both buttons are gathered instead of it
            // stopping at the first.
            return false;
        });
        // Any other count gives null, so a changed layout fails the callers' asserts instead of
        // handing them the wrong button.
        if (buttons.size() != 2) {
            return nullptr;
        }
        return fold ? buttons[0] : buttons[1];
    }

    QOXProfileCommentNode* _node = nullptr;
    CommentRecorder _recorder;
};

TEST_F(QOXProfileCommentNodeTest, TheCommentGoesOnTheTextLabel)
{
    ASSERT_NE(_node->getText(), nullptr);
    _node->update("Tending the moon lilies.");
    EXPECT_EQ(_node->getText()->getString(), "Tending the moon lilies.");
    EXPECT_FALSE(_node->isRunningAnimation());
}

TEST_F(QOXProfileCommentNodeTest, AFoldOrUnfoldAskedForWhileOneRunsIsDropped)
{
    _node->hide();
    EXPECT_EQ(running(), "hide");
    _node->appear();
    EXPECT_EQ(running(), "hide") << "the fold plays out";
    EXPECT_TRUE(_node->isRunningAnimation());
    _driver.stepSeconds(0.4);
    // An appear that had been queued behind the fold would be running now, so an idle node shows
    // that it was dropped.
    EXPECT_FALSE(_node->isRunningAnimation());
    EXPECT_EQ(lastCompleted(), "hide");

    _node->appear();
    EXPECT_EQ(running(), "appear");
    _node->hide();
    EXPECT_EQ(running(), "appear") << "no fold starts while the unfold runs";
    _driver.stepSeconds(0.4);
    EXPECT_EQ(lastCompleted(), "appear");
}

TEST_F(QOXProfileCommentNodeTest, TheButtonsTellTheObserverAndAPressDuringAnUnfoldStartsNoFold)
{
    engine::ControlButton* fold = button(true);
    engine::ControlButton* unfold = button(false);
    ASSERT_NE(fold, nullptr);
    ASSERT_NE(unfold, nullptr);

    ASSERT_TRUE(_fingers.tap(fold));
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(running(), "hide");
    _driver.stepSeconds(0.4);
    // The unfold button has to be showing before the next step can tap it, hence the wait for the
    // fold to end.
    EXPECT_TRUE(unfold->isVisible());

    ASSERT_TRUE(_fingers.tap(unfold));
    EXPECT_EQ(running(), "appear");
    // The unfold needs more than this 0.1 s, so it is still running when the next press comes.
    _driver.stepSeconds(0.1);
    // A press of the fold button while the balloon still grows is heard, but nothing starts.
    _node->actionOfHideButton(fold, engine::Control::EventType::TOUCH_UP_INSIDE);
    // The third entry shows that the press reached the recorder. Its call to hide was then
    // dropped, which is why "appear" is still running.
    EXPECT_EQ(_recorder.heard, (std::vector<std::string>{"hide", "appear", "hide"}));
    EXPECT_EQ(running(), "appear");
}

TEST_F(QOXProfileCommentNodeTest, HidingFoldsAtOnceWhateverRuns)
{
    _node->appear();
    ASSERT_EQ(running(), "appear");
    _node->hiding();
    // One frame is enough, where the animated fold is given 0.4 s.
    _driver.stepFrames(1);
    EXPECT_FALSE(_node->isRunningAnimation());
    EXPECT_EQ(lastCompleted(), "hiding");
    engine::ControlButton* fold = button(true);
    engine::ControlButton* unfold = button(false);
    ASSERT_NE(fold, nullptr);
    ASSERT_NE(unfold, nullptr);
    // The fold button sits inside the balloon, so its parent's visibility tells whether the
    // balloon is shown.
    EXPECT_FALSE(fold->getParent()->isVisible()) << "the balloon is folded";
    EXPECT_TRUE(unfold->isVisible());
}

} // namespace
