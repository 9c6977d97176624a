/*
 * Tests a single ranking row on a running scene: how update turns a band's config into icons, two
 * texts and a button, and how a tap on that button reaches the observer. SetUp loads the row from
 * its layout and connects the recorder before a test starts. The tests then call update, often
 * several times on the same row, and read the outcome back from the row's nodes, so they also show
 * that nothing of an earlier band is left behind.
 */
#include "RewardRowStage.h"

#include "QOX/Event/QOXPvPRankingRewardNode.h"
#include "QOX/Event/QOXPvPRankingRewardNodeObserver.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps each reported row in the order of the taps, so a test can check both which row was tapped
// and how often.
class RecordingRankingObserver : public QOXPvPRankingRewardNodeObserver {
public:
    void selectedRankingButton(QOXPvPRankingRewardNode* node) override { rows.push_back(node); }

    std::vector<QOXPvPRankingRewardNode*> rows;
};

class QOXPvPRankingRewardNodeTest : public RewardRowStage {
protected:
    void SetUp() override
    {
        RewardRowStage::SetUp();
        // The row is put on stage and run for a frame here, which the tests that tap its button
        // depend on.
        _row = placed(QOXPvPRankingRewardNode::createFromCcbi());
        ASSERT_NE(_row, nullptr);
        ASSERT_NE(_row->getRewardNode(), nullptr);
        _row->setObserver(&_observer);
    }

    // The default address makes the button visible; a test about the hidden button passes an empty
    // one.
    static QOXPvPRankingRewardNode::Config band(std::vector<std::string> icons,
                                                const std::string& url = "ranking/pvp/1")
    {
        QOXPvPRankingRewardNode::Config config;
        config.rankingText = "1st - 10th";
        config.rankingUrl = url;
        config.desc = "The top ten of the season";
        config.iconPaths = std::move(icons);
        return config;
    }

    // The icons of the holder in order: their x, y and the size they fill.
    struct Icon {
        float x;
        float y;
        float width;
        float height;
        engine::Texture2D* picture;
    };
    std::vector<Icon> icons() const
    {
        std::vector<Icon> shown;
        for (engine::Node* child : _row->getRewardNode()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite == nullptr) {
                // Reported as a failure but not fatal, so the remaining icons are still collected.
                ADD_FAILURE() << "a child of the holder that is no sprite";
                continue;
            }
            // A sprite's content size ignores its scale, so the size seen on screen is the product
            // of the two.
            shown.push_back({sprite->getPositionX(), sprite->getPositionY(),
                             sprite->getContentSize().width * sprite->getScaleX(),
                             sprite->getContentSize().height * sprite->getScaleY(), sprite->getTexture()});
        }
        return shown;
    }

    // The holder at the width the page gives it.
    void holderWidth(float width) { _row->getRewardNode()->setContentSize(engine::Size(width, 120.0f)); }

    QOXPvPRankingRewardNode* _row = nullptr;
    RecordingRankingObserver _observer;
};

TEST_F(QOXPvPRankingRewardNodeTest, ThreeIconsSpreadEvenlyAcrossTheHolderEachFillingA110Square)
{
    holderWidth(400.0f);
    _row->update(band({"reward_wide.png", "reward_square.png", "reward_tall.png"}));
    const std::vector<Icon> shown = icons();
    ASSERT_EQ(shown.size(), 3u);
    // The step is the holder's width divided by one more than the number of icons: 400 / (3 + 1) =
    // 100. The height of 60 is half of the holder's 120.
    const float xs[] = {100.0f, 200.0f, 300.0f};
    const char* pictures[] = {"reward_wide.png", "reward_square.png", "reward_tall.png"};
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(shown[n].x, xs[n]);
        EXPECT_FLOAT_EQ(shown[n].y, 60.0f);
        // Width and height are scaled apart, so proportions are not kept. The wide picture of 220
        // x 88 is scaled by 0.5 and 1.25, the square one of 55 x 55 by 2 both ways.
        EXPECT_FLOAT_EQ(shown[n].width, 110.0f);
        EXPECT_FLOAT_EQ(shown[n].height, 110.0f);
        EXPECT_EQ(shown[n].picture, textureOf(pictures[n]));
    }
}

TEST_F(QOXPvPRankingRewardNodeTest, APictureThatDoesNotLoadTakesNoSlot)
{
    holderWidth(400.0f);
    for (const std::string& unusable : unusablePictures()) {
        SCOPED_TRACE(unusable);
        // The step still counts all three names, 400 / 4 = 100, but the unusable one uses up no
        // position. The tall picture therefore moves up to 200 instead of standing at 300.
        _row->update(band({"reward_wide.png", unusable, "reward_tall.png"}));
        const std::vector<Icon> shown = icons();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_FLOAT_EQ(shown[0].x, 100.0f);
        EXPECT_FLOAT_EQ(shown[1].x, 200.0f);
        EXPECT_EQ(shown[1].picture, textureOf("reward_tall.png"));
    }
}

TEST_F(QOXPvPRankingRewardNodeTest, TheStepFollowsTheHoldersWidthAndTheIconCount)
{
    struct Case {
        float width;
        std::vector<std::string> icons;
        std::vector<float> xs;
    };
    // The steps are 400 / 2 = 200, 500 / 5 = 100 and 300 / 3 = 100. In the last case the missing
    // picture counts towards the step, yet the square one takes the first position.
    for (const Case& c : {Case{400.0f, {"reward_square.png"}, {200.0f}},
                          Case{500.0f,
                               {"reward_square.png", "reward_wide.png", "reward_tall.png", "reward_square.png"},
                               {100.0f, 200.0f, 300.0f, 400.0f}},
                          Case{300.0f, {"missing.png", "reward_square.png"}, {100.0f}}}) {
        SCOPED_TRACE(c.width);
        holderWidth(c.width);
        _row->update(band(c.icons));
        const std::vector<Icon> shown = icons();
        ASSERT_EQ(shown.size(), c.xs.size());
        for (std::size_t n = 0; n < shown.size(); ++n) {
            EXPECT_FLOAT_EQ(shown[n].x, c.xs[n]) << n;
        }
    }
}

TEST_F(QOXPvPRankingRewardNodeTest, AnEmptyListClearsTheIconsShown)
{
    _row->update(band({"reward_wide.png", "reward_tall.png"}));
    ASSERT_EQ(icons().size(), 2u);
    // Each update builds the icons anew, so an empty list has to remove those of the band before.
    _row->update(band({}));
    EXPECT_EQ(_row->getRewardNode()->getChildrenCount(), 0u);
}

TEST_F(QOXPvPRankingRewardNodeTest, TheLabelsTakeTheirTextsAlsoWhenEmpty)
{
    _row->update(band({}));
    EXPECT_EQ(_row->getRanking()->getString(), "1st - 10th");
    EXPECT_EQ(_row->getDesc()->getString(), "The top ten of the season");
    // Blanked after a filled update, because a row that skipped empty texts would go on showing
    // the old ones.
    QOXPvPRankingRewardNode::Config blank = band({});
    blank.rankingText.clear();
    blank.desc.clear();
    _row->update(blank);
    EXPECT_EQ(_row->getRanking()->getString(), "");
    EXPECT_EQ(_row->getDesc()->getString(), "");
}

TEST_F(QOXPvPRankingRewardNodeTest, TheButtonShowsOnlyWithARankingUrlAndReportsItsTaps)
{
    _row->update(band({}, ""));
    engine::ControlButton* button = _row->getRankingButton();
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // The tap itself counts as carried out on the hidden button; the point is that no row gets
    // reported.
    ASSERT_TRUE(_fingers.tap(button));
    EXPECT_TRUE(_observer.rows.empty());

    _row->update(band({}, "ranking/pvp/2"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    ASSERT_TRUE(_fingers.tap(button));
    EXPECT_EQ(_observer.rows, std::vector<QOXPvPRankingRewardNode*>{_row});

    // Without an observer the tap is dropped, so the count stays at the one from before.
    _row->setObserver(nullptr);
    ASSERT_TRUE(_fingers.tap(button));
    EXPECT_EQ(_observer.rows.size(), 1u);
}

TEST_F(QOXPvPRankingRewardNodeTest, ALayoutLackingAMemberLeavesTheRowAsItIs)
{
    // No description label: a node stands under its name.
    ASSERT_TRUE(layoutInFront(QOXPvPRankingRewardNode::kLayoutFile,
                              R"({"root": {"class": "QOXPvPRankingRewardNode", "children": [
        {"class": "Node", "size": [400, 120], "member": {"name": "RewardNode"}},
        {"class": "Label", "text": "keep", "member": {"name": "Ranking"}},
        {"class": "Node", "member": {"name": "Desc"}},
        {"class": "ControlButton", "title": "Go", "selector": "actionOfRankingButton",
         "member": {"name": "RankingButton"}}]}})"));
    // A second row is needed, since the one from SetUp was built before the replaced layout was in
    // front.
    QOXPvPRankingRewardNode* row = placed(QOXPvPRankingRewardNode::createFromCcbi());
    ASSERT_NE(row, nullptr);
    // "Desc" names a plain node here, which does not fit the label member, so the member stays
    // null.
    EXPECT_EQ(row->getDesc(), nullptr);
    // The empty address would hide the button and the icon would fill the holder. That neither
    // happens shows update stops before touching any member.
    row->update(band({"reward_square.png"}, ""));
    EXPECT_EQ(row->getRewardNode()->getChildrenCount(), 0u);
    EXPECT_EQ(row->getRanking()->getString(), "keep");
    EXPECT_TRUE(row->getRankingButton()->isVisible());
    EXPECT_TRUE(logged("lacks one of its four members"));
}

} // namespace
