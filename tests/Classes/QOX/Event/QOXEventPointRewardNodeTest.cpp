/*
 * Fills a reward row through update() and reads the outcome back from the row's own nodes. SetUp
 * places a fresh row, created from its layout, on the stage inherited from RewardRowStage. The
 * tests then pass a Config and look at the icon's texture and scale, the completion mark's
 * visibility and the children of the three text holders. Several of them fill the same row
 * repeatedly, so they also check what one filling leaves behind for the next.
 */
#include "RewardRowStage.h"

#include "Core/Widget/KWRichText.h"
#include "QOX/Event/QOXEventPointRewardNode.h"

#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXEventPointRewardNodeTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        RewardRowStage::SetUp();
        _row = placed(QOXEventPointRewardNode::createFromCcbi());
        // A fatal failure in SetUp keeps the test body from running, so the tests use _row without
        // checking it again.
        ASSERT_NE(_row, nullptr);
    }

    static QOXEventPointRewardNode::Config reward(const std::string& icon, bool complete)
    {
        return QOXEventPointRewardNode::Config{icon, "<b>100</b> pt", "Iron Sword", "x 1", complete};
    }

    // Null stands for no child, for several children and for a child of another type, so a
    // non-null result proves that the holder has exactly one line.
    static KWRichText* lineOf(engine::Node* holder)
    {
        return holder->getChildrenCount() == 1 ? dynamic_cast<KWRichText*>(holder->getChildren().front()) : nullptr;
    }

    std::vector<engine::Node*> holders() const
    {
        return {_row->getTopTextNode(), _row->getMiddleTextNode(), _row->getBottomTextNode()};
    }

    QOXEventPointRewardNode* _row = nullptr;
};

TEST_F(QOXEventPointRewardNodeTest, TheLayoutBindsEveryMember)
{
    ASSERT_NE(_row->getIcon(), nullptr);
    ASSERT_NE(_row->getComplete(), nullptr);
    for (engine::Node* holder : holders()) {
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getChildrenCount(), 0u);
    }
}

TEST_F(QOXEventPointRewardNodeTest, TheIconFillsA110SquareWhateverItsProportions)
{
    struct Case {
        const char* icon;
        float width;
        float height;
    };
    for (const Case& c : {Case{"reward_icon_wide.png", 220, 110}, Case{"reward_square.png", 55, 55},
                          Case{"reward_tall.png", 88, 220}}) {
        SCOPED_TRACE(c.icon);
        _row->update(reward(c.icon, false));
        engine::Sprite* icon = _row->getIcon();
        EXPECT_EQ(icon->getTexture(), textureOf(c.icon));
        // The content size stays that of the picture and only the scale makes the square: 220 x
        // 110 gets 0.5 and 1, 55 x 55 gets 2 and 2, 88 x 220 gets 1.25 and 0.5.
        EXPECT_EQ(icon->getContentSize(), engine::Size(c.width, c.height));
        EXPECT_FLOAT_EQ(icon->getScaleX(), 110.0f / c.width);
        EXPECT_FLOAT_EQ(icon->getScaleY(), 110.0f / c.height);
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 110.0f);
        EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 110.0f);
    }
}

TEST_F(QOXEventPointRewardNodeTest, AnIconThatCannotBeUsedKeepsTheOneShown)
{
    _row->update(reward("reward_icon_wide.png", false));
    engine::Texture2D* shown = _row->getIcon()->getTexture();
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> paths = unusablePictures();
    paths.emplace_back("");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        _row->update(reward(path, true));
        EXPECT_EQ(_row->getIcon()->getTexture(), shown);
        // Still 110 / 220 from the wide picture, so a refused path leaves the scale alone as well
        // as the texture.
        EXPECT_FLOAT_EQ(_row->getIcon()->getScaleX(), 0.5f);
        EXPECT_TRUE(_row->getComplete()->isVisible()) << "the rest of the row still fills";
        EXPECT_NE(lineOf(_row->getTopTextNode()), nullptr);
    }
}

TEST_F(QOXEventPointRewardNodeTest, TheMarkShowsExactlyForAnEarnedReward)
{
    // Going back to true on the same row shows that hiding the mark can be undone.
    for (bool complete : {true, false, true}) {
        _row->update(reward("reward_square.png", complete));
        EXPECT_EQ(_row->getComplete()->isVisible(), complete);
    }
}

TEST_F(QOXEventPointRewardNodeTest, EachTextIsOneLineAtItsHoldersOriginAndMarkUpThatDoesNotParseIsBlank)
{
    _row->update(reward("", false));
    _row->update(reward("", false));
    for (engine::Node* holder : holders()) {
        KWRichText* line = lineOf(holder);
        ASSERT_NE(line, nullptr) << "filling again replaces the line";
        EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        EXPECT_EQ(line->getPosition(), engine::Vec2::ZERO);
        EXPECT_FALSE(line->getElements().empty());
    }
    // Empty text and broken mark-up end differently: the first leaves the holder without a child,
    // the second leaves a line with no elements. The lines of the earlier fillings must be gone in
    // both cases.
    _row->update(QOXEventPointRewardNode::Config{"", "", "<b>unclosed", "", false});
    _driver.stepFrames(1);
    EXPECT_EQ(_row->getTopTextNode()->getChildrenCount(), 0u);
    ASSERT_NE(lineOf(_row->getMiddleTextNode()), nullptr);
    EXPECT_TRUE(lineOf(_row->getMiddleTextNode())->getElements().empty());
    EXPECT_EQ(_row->getBottomTextNode()->getChildrenCount(), 0u);
}

} // namespace
