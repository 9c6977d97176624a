/*
 * Checks the screen that stacks box reward rows below an advice text and a point display. Values
 * go in through the update methods, and the tests compare the resulting node positions and
 * heights, which depend on one another: the advice height shifts the list, and both add to the
 * container height. Button events travel the other way, from a row to the screen and on to the
 * screen's observer, so the tests set an observer on the screen only. Rows are told apart by their
 * tags, which carry the numbers from the reward list.
 */
#include "RewardRowStage.h"

#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayer.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayerObserver.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Row events are stored with the row's tag, so "icon 9" says both which button was used and in
// which row.
class RecordingScreenObserver : public QOXEventBoxRewardScrollLayerObserver {
public:
    void selectedBackButton(QOXEventBoxRewardScrollLayer* /*layer*/) override { calls.emplace_back("back"); }
    void selectedIconButton(QOXEventBoxRewardNode* node) override { calls.push_back("icon " + std::to_string(node->getTag())); }
    void selectedOpenButton(QOXEventBoxRewardNode* node) override { calls.push_back("open " + std::to_string(node->getTag())); }

    std::vector<std::string> calls;
};

class QOXEventBoxRewardScrollLayerTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        RewardRowStage::SetUp();
        _screen = onStage(QOXEventBoxRewardScrollLayer::createFromCcbi());
        ASSERT_NE(_screen, nullptr);
        // One frame runs before a test reads or changes the screen.
        _driver.stepFrames(1);
    }

    // Keeps the numbers in the order given, without sorting or merging them. The icon path stays
    // empty, so no picture is asked for.
    static QOXEventBoxRewardDataSource::RewardConfigList rows(const std::vector<int>& numbers)
    {
        QOXEventBoxRewardDataSource::RewardConfigList list;
        for (int number : numbers) {
            QOXEventBoxRewardNode::Config config;
            config.topText = "Box " + std::to_string(number);
            config.iconEnabled = true;
            config.openEnabled = true;
            list.emplace_back(number, config);
        }
        return list;
    }
    // Returns the rows in child order and skips children of other classes. The layout test relies
    // on that order when it matches index to position.
    std::vector<QOXEventBoxRewardNode*> shownRows() const
    {
        std::vector<QOXEventBoxRewardNode*> shown;
        for (engine::Node* child : _screen->getRewardListNode()->getChildren()) {
            if (auto* row = dynamic_cast<QOXEventBoxRewardNode*>(child)) {
                shown.push_back(row);
            }
        }
        return shown;
    }

    QOXEventBoxRewardScrollLayer* _screen = nullptr;
};

TEST_F(QOXEventBoxRewardScrollLayerTest, TheLayoutBindsTheScreensMembersAndItsOwn)
{
    EXPECT_NE(_screen->getRewardListNode(), nullptr);
    EXPECT_NE(_screen->getTopContainerNode(), nullptr);
    EXPECT_NE(_screen->getPointFrame(), nullptr);
    EXPECT_NE(_screen->getPointTitle(), nullptr);
    EXPECT_NE(_screen->getPointNum(), nullptr);
    EXPECT_NE(_screen->getAdvice(), nullptr);
    ASSERT_NE(_screen->getAdviceNode(), nullptr);
    // The height must be above zero, since the next test uses this block as the amount by which
    // the list is shifted.
    EXPECT_GT(_screen->getAdviceNode()->getContentSize().height, 0.0f);
}

TEST_F(QOXEventBoxRewardScrollLayerTest, RowsHang140ApartTaggedWithTheirNumbersUnderTheAdvice)
{
    _screen->updateAdvice("Collect points\nto open boxes");
    // Measured, not written as a number, so the test holds for whatever height the advice block
    // takes.
    const float block = _screen->getAdviceNode()->getContentSize().height;
    EXPECT_EQ(_screen->getAdviceHeight(), block);
    // Read after the advice was set, so this height already includes the block. That is why the
    // block is subtracted further down, once the advice is gone.
    const float before = _screen->getContainerSize().height;
    _screen->updateRewardList(rows({3, 1, 2}));
    const std::vector<QOXEventBoxRewardNode*> shown = shownRows();
    ASSERT_EQ(shown.size(), 3u);
    // The numbers are deliberately out of order: rows must follow the list, not their numbers.
    // They hang at 0, -140 and -280, since y grows upwards.
    const int tags[] = {3, 1, 2};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->getTag(), tags[i]);
        EXPECT_EQ(shown[i]->getPosition(), engine::Vec2(0.0f, -140.0f * static_cast<float>(i)));
    }
    // Three rows of 140 each.
    EXPECT_EQ(_screen->getRewardListHeight(), 420.0f);
    EXPECT_EQ(_screen->getRewardListNode()->getPositionY(), -block);
    EXPECT_EQ(_screen->getContainerSize().height, before + 420.0f);

    // No advice: no block, no shift.
    _screen->updateAdvice("");
    EXPECT_FALSE(_screen->getAdviceNode()->isVisible());
    EXPECT_EQ(_screen->getAdviceHeight(), 0.0f);
    EXPECT_EQ(_screen->getAdvice()->getString(), "Collect points\nto open boxes") << "the label keeps its text";
    // The position is read after a fresh fill that follows the change of advice. One row now adds
    // 140 where three added 420, and the container loses the block.
    _screen->updateRewardList(rows({5}));
    EXPECT_EQ(_screen->getRewardListNode()->getPositionY(), 0.0f);
    EXPECT_EQ(_screen->getContainerSize().height, before - block + 140.0f);

    // An empty list replaces the old rows like any other list, so the row tagged 5 has to go.
    _screen->updateRewardList(QOXEventBoxRewardDataSource::RewardConfigList{});
    EXPECT_TRUE(shownRows().empty());
    EXPECT_EQ(_screen->getRewardListHeight(), 0.0f);
}

TEST_F(QOXEventBoxRewardScrollLayerTest, TheRowsButtonsAndTheBackControlReachTheObserverAndNothingWithoutOne)
{
    _screen->updateRewardList(rows({4, 9}));
    const std::vector<QOXEventBoxRewardNode*> shown = shownRows();
    ASSERT_EQ(shown.size(), 2u);
    // No observer is set yet, so the only demand is that the calls return. The actions are called
    // directly with a null sender, which means they cannot depend on it.
    for (QOXEventBoxRewardNode* row : shown) {
        row->actionOfOpenButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    _screen->actionOfBackButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);

    RecordingScreenObserver observer;
    // Set after the rows were filled, so rows already on show must reach an observer that arrives
    // later.
    _screen->setObserver(&observer);
    EXPECT_EQ(_screen->getObserver(), &observer);
    shown[1]->actionOfIconButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    shown[0]->actionOfOpenButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _screen->actionOfBackButton(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // shown[1] carries tag 9 and shown[0] tag 4, and the entries stand in the order of the calls.
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"icon 9", "open 4", "back"}));
}

TEST_F(QOXEventBoxRewardScrollLayerTest, PointFrameTitleAndNumberTakeOnlyUsableValues)
{
    engine::Sprite* frame = _screen->getPointFrame();
    ASSERT_NE(frame, nullptr);
    engine::Texture2D* shownPicture = frame->getTexture();
    for (const std::string& path : unusablePictures()) {
        SCOPED_TRACE(path);
        // The named object lives until the end of the round; an unnamed temporary would be gone
        // before updatePointFrame() runs.
        const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
        _screen->updatePointFrame(path);
        EXPECT_EQ(frame->getTexture(), shownPicture);
    }
    _screen->updatePointFrame("");
    EXPECT_EQ(frame->getTexture(), shownPicture);
    // A usable path still takes effect after the refused ones.
    _screen->updatePointFrame("reward_wide.png");
    EXPECT_EQ(frame->getTexture(), textureOf("reward_wide.png"));

    _screen->updatePointTitle("Points");
    _screen->updatePointNum("1234567");
    // Empty strings follow real ones to show that an empty value leaves the label as it is and
    // does not blank it.
    _screen->updatePointTitle("");
    _screen->updatePointNum("");
    EXPECT_EQ(_screen->getPointTitle()->getString(), "Points");
    EXPECT_EQ(_screen->getPointNum()->getString(), "1234567");
}

} // namespace
