/*
 * Tests the scroll layer that stacks the ranking rows under an advice text and a line picture.
 * Most tests push values in through updateAdviceText, updateRewardList and updateLine, then check
 * the positions and the container height that follow from them; others tap the controls and look
 * at what the observer recorded. The advice height feeds into both the list's position and the
 * container's height, so those tests set the advice before the rows. Layouts put in front of the
 * pack's stand in where a test needs fixed heights or lacking members.
 */
#include "RewardRowStage.h"

#include "Classes/QOX/Common/ScrollPageProbe.h"

#include "QOX/Event/QOXPvPRankingRewardNode.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayer.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayerObserver.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RankingConfig = QOXPvPRankingRewardDataSource::RankingConfig;

// Records the layers whose back control was tapped and, for the row buttons, the tag instead of
// the row, so that the band's number can be compared directly.
class RecordingRankingScreenObserver : public QOXPvPRankingRewardScrollLayerObserver {
public:
    using QOXPvPRankingRewardScrollLayerObserver::selectedBackButton;
    void selectedBackButton(QOXPvPRankingRewardScrollLayer* layer) override { backs.push_back(layer); }
    void selectedRankingButton(QOXPvPRankingRewardNode* row) override { rankings.push_back(row->getTag()); }

    std::vector<QOXPvPRankingRewardScrollLayer*> backs;
    std::vector<int> rankings;
};

// A ranking row's layout of its own height, with the four members the row needs.
std::string rankingRowLayout(int height)
{
    // The height is the one part of the layout that varies, which lets a test know each row's
    // height and work out the positions from it.
    const std::string h = std::to_string(height);
    return R"({"root": {"class": "QOXPvPRankingRewardNode", "size": [600, )" + h + R"(], "children": [
        {"class": "Label", "font": "fonts/mplus-1c-bold.ttf", "fontSize": 20, "text": "", "member": {"name": "Ranking"}},
        {"class": "Node", "size": [400, 100], "member": {"name": "RewardNode"}},
        {"class": "Label", "font": "fonts/mplus-1c-bold.ttf", "fontSize": 18, "text": "", "member": {"name": "Desc"}},
        {"class": "ControlButton", "title": "Ranking", "preferredSize": [140, 60], "position": [520, 50],
         "selector": "actionOfRankingButton", "member": {"name": "RankingButton"}}]}})";
}

// Pairs the number with its config as the data source's list does. The number also goes into the
// text, so a test can tell whether a row's tag and its contents belong to the same band.
RankingConfig band(int number, const std::string& url = "/pvp/ranking")
{
    QOXPvPRankingRewardNode::Config config;
    config.rankingText = "Band " + std::to_string(number);
    config.rankingUrl = url;
    return {number, config};
}

class QOXPvPRankingRewardScrollLayerTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        RewardRowStage::SetUp();
        // The layer must be on stage before the taps, and the frame stepped below lets it settle
        // first.
        _layer = onStage(QOXPvPRankingRewardScrollLayer::createFromCcbi());
        ASSERT_NE(_layer, nullptr);
        _layer->setObserver(&_observer);
        _driver.stepFrames(1);
    }

    // A child that is no ranking row appears as null, which the tests check before using it.
    std::vector<QOXPvPRankingRewardNode*> rows() const
    {
        std::vector<QOXPvPRankingRewardNode*> shown;
        for (engine::Node* child : _layer->getRewardListNode()->getChildren()) {
            shown.push_back(dynamic_cast<QOXPvPRankingRewardNode*>(child));
        }
        return shown;
    }

    QOXPvPRankingRewardScrollLayer* _layer = nullptr;
    RecordingRankingScreenObserver _observer;
};

TEST_F(QOXPvPRankingRewardScrollLayerTest, TheLayoutGivesTheBaseMembersAndItsOwn)
{
    EXPECT_NE(_layer->getTopContainerNode(), nullptr);
    EXPECT_NE(_layer->getRewardListNode(), nullptr);
    EXPECT_NE(_layer->getIncentiveNode(), nullptr);
    EXPECT_NE(_layer->getLine(), nullptr);
    ASSERT_NE(_layer->getAdvice(), nullptr);
    EXPECT_EQ(_layer->getAdvice()->getSystemFontSize(), 20.0f);
    EXPECT_EQ(_layer->getObserver(), &_observer);
}

TEST_F(QOXPvPRankingRewardScrollLayerTest, TheAdviceReservesOneAndAHalfFontSizesPerLine)
{
    struct Case {
        const char* text;
        float height;
    };
    // At font size 20 a line takes 30, so three lines take 90. A line feed at the end opens
    // another line, even if empty: "Ends in a feed\n" counts as two and takes 60.
    const Case cases[] = {{"One line", 30.0f}, {"First\nSecond\nThird", 90.0f}, {"Ends in a feed\n", 60.0f}};
    // Calls the base version past the override, for the height without any advice.
    const float base = _layer->QOXEventRewardScrollLayer::getContainerSize().height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Hidden on purpose before the update, so that an update which showed the label again
        // would be noticed.
        _layer->getAdvice()->setVisible(false);
        _layer->updateAdviceText(c.text);
        EXPECT_EQ(_layer->getAdviceHeight(), c.height);
        EXPECT_EQ(_layer->getAdvice()->getString(), c.text);
        EXPECT_FALSE(_layer->getAdvice()->isVisible()) << "the advice's visibility is the layout's";
        EXPECT_EQ(_layer->getContainerSize().height, base + c.height);
    }
    // The empty text takes back the reserved height, though the label keeps its old string. Code
    // that wants to know whether advice is shown must therefore not go by the label's text.
    _layer->updateAdviceText("");
    EXPECT_EQ(_layer->getAdviceHeight(), 0.0f);
    EXPECT_EQ(_layer->getAdvice()->getString(), "Ends in a feed\n") << "an empty text keeps the label's";
    EXPECT_EQ(_layer->getContainerSize().height, base);
}

TEST_F(QOXPvPRankingRewardScrollLayerTest, RowsStackUnderTheAdviceByTheirOwnHeightsTaggedInListOrder)
{
    // Has to come before updateRewardList, as each row reads its layout when it is created.
    ASSERT_TRUE(layoutInFront(QOXPvPRankingRewardNode::kLayoutFile, rankingRowLayout(180)));
    _layer->updateAdviceText("Line one\nLine two\nLine three");
    _layer->updateRewardList({band(3), band(1), band(2)});
    const std::vector<QOXPvPRankingRewardNode*> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    // Each row is 180 high, so they start at 0, -180 and -360, and the list is 3 x 180 = 540 high.
    const float ys[] = {0.0f, -180.0f, -360.0f};
    const int tags[] = {3, 1, 2};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(shown[i], nullptr);
        EXPECT_EQ(shown[i]->getTag(), tags[i]);
        EXPECT_EQ(shown[i]->getPosition(), engine::Vec2(0.0f, ys[i]));
        // Anchored at the middle of its top edge, a row's position is where it begins, so the
        // heights can simply be subtracted.
        EXPECT_EQ(shown[i]->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        EXPECT_EQ(shown[i]->getRanking()->getString(), "Band " + std::to_string(tags[i]));
    }
    EXPECT_EQ(_layer->getRewardListHeight(), 540.0f);
    // The whole list node moves down by the advice's 90, while the rows inside it still count from
    // 0.
    EXPECT_EQ(_layer->getRewardListNode()->getPositionY(), -90.0f) << "the rows start under the advice";
    const float top = _layer->getTopContainerNode()->getContentSize().height;
    // The rows' 540 and the advice's 90 both add to the container, or the last row could not be
    // scrolled into view.
    EXPECT_EQ(_layer->getContainerSize().height, 120.0f + top + _layer->getInfoTextHeight() + 540.0f + 90.0f);

    // Rebuilt from scratch; an empty list leaves nothing.
    _layer->updateRewardList(std::vector<RankingConfig>{});
    EXPECT_EQ(_layer->getRewardListNode()->getChildrenCount(), 0u);
    EXPECT_EQ(_layer->getRewardListHeight(), 0.0f);
}

TEST_F(QOXPvPRankingRewardScrollLayerTest, TheRowsButtonsAndTheBackControlReachTheObserver)
{
    _layer->updateRewardList({band(4), band(9)});
    // Gives the new rows a frame on stage before their buttons are tapped.
    _driver.stepFrames(1);
    const std::vector<QOXPvPRankingRewardNode*> shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_TRUE(_fingers.tap(shown[1]->getRankingButton()));
    // The second row was built from band 9, and the tag lets the observer tell it from band 4.
    EXPECT_EQ(_observer.rankings, std::vector<int>{9});
    engine::ControlButton* back = scrollpage::backControl(_layer);
    ASSERT_TRUE(_fingers.tap(back));
    EXPECT_EQ(_observer.backs, std::vector<QOXPvPRankingRewardScrollLayer*>{_layer});

    // The cast gives the null the type of this layer's own observer. Both controls must then stay
    // silent instead of calling through it.
    _layer->setObserver(static_cast<QOXPvPRankingRewardScrollLayerObserver*>(nullptr));
    ASSERT_TRUE(_fingers.tap(shown[0]->getRankingButton()));
    ASSERT_TRUE(_fingers.tap(back));
    EXPECT_EQ(_observer.rankings, std::vector<int>{9}) << "nothing without an observer";
    EXPECT_EQ(_observer.backs.size(), 1u);
}

TEST_F(QOXPvPRankingRewardScrollLayerTest, TheLineTakesOnlyAPictureThatLoads)
{
    engine::Sprite* line = _layer->getLine();
    engine::Texture2D* shown = line->getTexture();
    ASSERT_NE(shown, nullptr);
    // An empty path leaves the picture of the layout in place.
    _layer->updateLine("");
    EXPECT_EQ(line->getTexture(), shown);
    for (const std::string& path : unusablePictures()) {
        SCOPED_TRACE(path);
        // A new capture for each path, so every refused picture has to give a warning of its own.
        const testsupport::LogCapture warnings(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning);
        _layer->updateLine(path);
        EXPECT_EQ(line->getTexture(), shown);
        EXPECT_GE(warnings.count(), 1u);
    }
    // Comes last to show that the earlier refusals have not kept the line from changing.
    _layer->updateLine("reward_wide.png");
    EXPECT_EQ(line->getTexture(), textureOf("reward_wide.png"));
}

TEST_F(QOXPvPRankingRewardScrollLayerTest, ALayoutWithoutLineOrAdviceSkipsTheirSteps)
{
    // Has the top container and the list node but neither "Line" nor "Advice", so both members
    // stay null.
    const char* bare = R"({"root": {"class": "QOXPvPRankingRewardScrollLayer", "children": [
        {"class": "Node", "size": [640, 300], "member": {"name": "TopContainerNode"}},
        {"class": "Node", "member": {"name": "RewardListNode"}}]}})";
    ASSERT_TRUE(layoutInFront(QOXPvPRankingRewardScrollLayer::kLayoutFile, bare));
    QOXPvPRankingRewardScrollLayer* layer = onStage(QOXPvPRankingRewardScrollLayer::createFromCcbi());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLine(), nullptr);
    EXPECT_EQ(layer->getAdvice(), nullptr);
    layer->updateLine("reward_wide.png");
    layer->updateAdviceText("Advice\nwithout a label");
    // With no label there is no font size to reckon with, so nothing is reserved and the list
    // stays at 0.
    EXPECT_EQ(layer->getAdviceHeight(), 0.0f);
    // The rows must still be built, as they do not depend on the two lacking members.
    layer->updateRewardList({band(1)});
    EXPECT_EQ(layer->getRewardListNode()->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getRewardListNode()->getPositionY(), 0.0f);
}

TEST_F(QOXPvPRankingRewardScrollLayerTest, ARootOfAnotherClassGivesNoLayer)
{
    const char* other = R"({"root": {"class": "Layer", "children": []}})";
    // Put in front before the layer is created, because createFromCcbi reads the file at that
    // moment.
    ASSERT_TRUE(layoutInFront(QOXPvPRankingRewardScrollLayer::kLayoutFile, other));
    const testsupport::LogCapture logged(testsupport::LogCapture::Format::Message, engine::LogLevel::Warning);
    // The file loads, but its root is a plain Layer, so the caller gets null and has to check for
    // it.
    EXPECT_EQ(QOXPvPRankingRewardScrollLayer::createFromCcbi(), nullptr);
    EXPECT_GE(logged.count(), 1u) << "the refusal is told";
}

} // namespace
