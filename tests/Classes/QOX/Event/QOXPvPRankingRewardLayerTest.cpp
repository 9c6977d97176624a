/*
 * Runs the ranking reward page from opening to leaving it, against a served document instead of a
 * real server. A test serves the document, opens the page by its id, waits until the answer has
 * filled it, and then inspects the scroll layer and its rows or taps their controls. The last test
 * instead swaps in the base data source and hands the document straight to setup, with no request
 * involved.
 */
#include "QOX/Event/QOXPvPRankingRewardLayer.h"

#include "Classes/QOX/Common/ScrollPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneDef.h"
#include "QOX/Event/QOXPvPRankingRewardDataSource.h"
#include "QOX/Event/QOXPvPRankingRewardNode.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayer.h"

#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The ranking page with the event reward page's data source in place of its own.
class RankingPageWithBaseSource : public QOXPvPRankingRewardLayer {
public:
    // Gives the class its own create, so that the instance made is this subclass and its
    // initDataSource is the one that runs.
    ENGINE_CREATE_FUNC(RankingPageWithBaseSource)
    void initDataSource() override { setDataSource(QOXEventRewardDataSource::create()); }
};

// Holds just the fields, without the outer braces; the test that parses the text itself adds them.
// Band 3 alone has a "ranking_url", and band 2 gives its icon as a plain string instead of an
// object, so the three bands cover different cases.
constexpr const char* kRankingDocument =
    R"("back_url": "/event/top", "advice_text": "Rewards go out\nwhen the season ends\non the first", 
    "line_path": "phtml/img/qox/event/row_bg.png",
    "reward": {"3": {"ranking": "11th - 100th", "desc": "Third band", "ranking_url": "/pvp/ranking/3"},
               "1": {"ranking": "1st", "desc": "First band", "icon_path": {"a": "phtml/img/qox/event/box_icon.png"}},
               "2": {"ranking": "2nd - 10th", "icon_path": "phtml/img/qox/event/box_icon.png"}})";

class QOXPvPRankingRewardLayerTest : public ScrollPageFixture {
protected:
    QOXPvPRankingRewardLayer* openRanking()
    {
        // The document has to be in place before the page opens, because opening the page sends
        // the request for it.
        serveDocument("eventj/pvpRankingReward/5", kRankingDocument);
        return shownOnceFilled(
            openPageAs<QOXPvPRankingRewardLayer>(QOXPvPRankingRewardLayer::kPageId, Fields{{"event_id", "5"}}));
    }

    // A child of another class comes back as null rather than being left out, so the indexes still
    // match the list and callers can tell that a wrong row was built.
    static std::vector<QOXPvPRankingRewardNode*> rows(QOXEventRewardLayer* page)
    {
        std::vector<QOXPvPRankingRewardNode*> shown;
        for (engine::Node* child : page->getScrollLayer()->getRewardListNode()->getChildren()) {
            shown.push_back(dynamic_cast<QOXPvPRankingRewardNode*>(child));
        }
        return shown;
    }
};

TEST_F(QOXPvPRankingRewardLayerTest, TheLinksEventIdNamesTheRankingRewardsAskedFor)
{
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        std::string path;
    };
    // Without parameters the event id falls back to 0. Each case has a path of its own, so the
    // count of requests below belongs to that case alone.
    const Case cases[] = {
        {"none", std::nullopt, "eventj/pvpRankingReward/0"},
        {"given", Fields{{"event_id", "40"}}, "eventj/pvpRankingReward/40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveDocument(c.path);
        auto* page = openPageAs<QOXPvPRankingRewardLayer>(QOXPvPRankingRewardLayer::kPageId, c.parameters);
        ASSERT_NE(page, nullptr);
        // The page stays hidden until its document has arrived, so becoming visible is the sign
        // that the answer was handled.
        EXPECT_FALSE(page->isVisible());
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
        ASSERT_EQ(requestsOn(c.path).size(), 1u);
        EXPECT_EQ(requestsOn(c.path).front().method, "POST");
        QOXHttpConnection::RequestParam param;
        // Asks the page for its parameters directly, as the tag cannot be read off the recorded
        // request's path and method.
        page->setRequestParamOfEventReward(param);
        EXPECT_EQ(param.path, c.path);
        EXPECT_EQ(param.tag, "pvp-ranking-reward");
        EXPECT_NE(page->getDataSource<QOXPvPRankingRewardDataSource>(), nullptr);
        EXPECT_NE(dynamic_cast<QOXPvPRankingRewardScrollLayer*>(page->getScrollLayer()), nullptr);
        openList();
    }
}

TEST_F(QOXPvPRankingRewardLayerTest, TheBandsShowInDocumentOrderUnderTheAdviceAndLengthenTheContents)
{
    // Starts before the page opens so that warnings from loading its pictures are caught as well.
    const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXPvPRankingRewardLayer* page = openRanking();
    ASSERT_NE(page, nullptr);
    auto* layer = dynamic_cast<QOXPvPRankingRewardScrollLayer*>(page->getScrollLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getAdvice()->getString(), "Rewards go out\nwhen the season ends\non the first");
    // Each line takes one and a half times the font size: 3 x 20 x 1.5 = 90.
    EXPECT_EQ(layer->getAdviceHeight(), 90.0f) << "three lines at size 20";
    EXPECT_EQ(layer->getLine()->getTexture(),
              engine::TextureCache::getInstance()->addImage("phtml/img/qox/event/row_bg.png"));

    const std::vector<QOXPvPRankingRewardNode*> shown = rows(page);
    ASSERT_EQ(shown.size(), 3u);
    const int tags[] = {3, 1, 2};
    // Rows hang downwards from 0, so each starts where the heights of those before it end. After
    // the loop, y is minus the height of the whole list.
    float y = 0.0f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(shown[i], nullptr);
        EXPECT_EQ(shown[i]->getTag(), tags[i]);
        EXPECT_EQ(shown[i]->getPositionY(), y);
        y -= shown[i]->getContentSize().height;
    }
    EXPECT_EQ(shown[1]->getRewardNode()->getChildrenCount(), 1u);
    EXPECT_EQ(shown[2]->getRewardNode()->getChildrenCount(), 0u) << "a plain \"icon_path\" gives no icons";
    EXPECT_EQ(layer->getRewardListHeight(), -y);
    EXPECT_EQ(layer->getRewardListNode()->getPositionY(), -90.0f);

    // The qualified call goes past the override and gives the height without the advice, to which
    // the 90 of the three lines are added.
    const float contents = layer->QOXEventRewardScrollLayer::getContainerSize().height + 90.0f;
    // The contents must be taller than the page, or the offset checked below would not show that
    // scrolling starts at the top. For a page of 800 and contents of 1000 that offset would be
    // -200.
    ASSERT_GT(contents, page->getContentSize().height);
    EXPECT_EQ(layer->getContainerSize().height, contents);
    EXPECT_EQ(page->getScrollView()->getContentSize().height, contents);
    EXPECT_EQ(page->getScrollView()->getContentOffset().y, page->getContentSize().height - contents)
        << "shown from the top";
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{}) << "every picture the page names is in the pack";
}

TEST_F(QOXPvPRankingRewardLayerTest, ABandsButtonFollowsItsRankingAddress)
{
    QOXPvPRankingRewardLayer* page = openRanking();
    ASSERT_NE(page, nullptr);
    const std::vector<QOXPvPRankingRewardNode*> shown = rows(page);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[1]->getRankingButton()->isVisible()) << "no address, no button";
    // Without an address, or for a number the document does not have, nothing happens.
    page->selectedRankingButton(shown[1]);
    // The tag carries the band's number, and no band of the document is numbered 99.
    shown[2]->setTag(99);
    page->selectedRankingButton(shown[2]);
    page->selectedRankingButton(nullptr);
    // Leaves a few frames in which a wrongly started scene change would show itself.
    _driver.stepFrames(5);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
    EXPECT_EQ(WebScene::_accessUrl, "");

    // Rows follow the document, so index 0 is band 3, the one with an address.
    ASSERT_TRUE(_fingers.tap(shown[0]->getRankingButton()));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/pvp/ranking/3");
}

TEST_F(QOXPvPRankingRewardLayerTest, TheBackControlFollowsTheBackUrl)
{
    QOXPvPRankingRewardLayer* page = openRanking();
    ASSERT_NE(page, nullptr);
    auto* layer = dynamic_cast<QOXPvPRankingRewardScrollLayer*>(page->getScrollLayer());
    ASSERT_NE(layer, nullptr);
    // The page itself observes its scroll layer, which is how the tap on the back control below
    // reaches it.
    EXPECT_EQ(layer->getObserver(), static_cast<QOXPvPRankingRewardScrollLayerObserver*>(page));
    ASSERT_TRUE(_fingers.tap(scrollpage::backControl(page)));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/event/top");
}

TEST_F(QOXPvPRankingRewardLayerTest, ADataSourceOfAnotherClassRunsOnlyTheBaseSteps)
{
    KWJSON* document = KWJSON::createWithJSONString((std::string("{") + kRankingDocument + "}").c_str());
    ASSERT_NE(document, nullptr);
    // This page is never put on stage, so the RefPtr is what keeps it alive during the test.
    engine::RefPtr<RankingPageWithBaseSource> page = RankingPageWithBaseSource::create();
    ASSERT_TRUE(page);
    auto* layer = dynamic_cast<QOXPvPRankingRewardScrollLayer*>(page->getScrollLayer());
    ASSERT_NE(layer, nullptr);
    page->setup(document);
    // The document does have an advice text, so a height of 0 shows that the ranking step was
    // skipped.
    EXPECT_EQ(layer->getAdviceHeight(), 0.0f);
    EXPECT_EQ(layer->getRewardListNode()->getChildrenCount(), 3u)
        << "the base source reads the bands as point rows and the base step shows them";
    EXPECT_EQ(dynamic_cast<QOXPvPRankingRewardNode*>(layer->getRewardListNode()->getChildren()[0]), nullptr);
    page->selectedRankingButton(nullptr);
    EXPECT_EQ(WebScene::_accessUrl, "");
}

} // namespace
