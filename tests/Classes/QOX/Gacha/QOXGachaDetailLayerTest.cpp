/*
 * Opens the gacha detail page through a link, lets a served document fill it and checks the page
 * as a whole: the request it sends, the size and offset of its scroll, the scroll indicator and
 * the way back. A test first calls serveDocument for the path the page will ask for, then opens
 * the page and steps frames until it becomes visible, which is the sign that the document was
 * taken in. Expected heights build on the top block, to which lists and text add their own.
 */
#include "QOX/Gacha/QOXGachaDetailLayer.h"

#include "Classes/QOX/Common/ScrollPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/ScrollNavigator.h"
#include "QOX/Common/QOXUnitAddListNode.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "Web/WebScene.h"

#include "engine/input/EventKeyboard.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The margin of 130 above the top block and the block's own 1060 make 1190, the content height of
// a page with neither lists nor text.
constexpr float kTopBlock = 130.0f + 1060.0f;

class QOXGachaDetailLayerTest : public ScrollPageFixture {
protected:
    // Page 22 opened by a link with these parameters, once its document has come; null when it never does.
    QOXGachaDetailLayer* openDetail(const std::optional<Fields>& parameters = std::nullopt)
    {
        return shownOnceFilled(openPageAs<QOXGachaDetailLayer>(QOXGachaDetailLayer::kPageId, parameters));
    }
    static engine::ControlButton* backControl(QOXGachaDetailLayer* page) { return scrollpage::backControl(page); }
    static float pointerRatio(QOXGachaDetailLayer* page) { return scrollpage::pointerRatio(page->getScrollNavigator()); }
};

TEST_F(QOXGachaDetailLayerTest, TheLinksParametersNameTheGachaAskedForWhileThePageHides)
{
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        std::string path;
    };
    const Case cases[] = {
        // First: the scene keeps a link's parameters until the next link names some.
        {"none", std::nullopt, "gachaj/detail/0/0"},
        {"both", Fields{{"gacha_type", "2"}, {"gacha_id", "15"}}, "gachaj/detail/2/15"},
        {"the id missing", Fields{{"gacha_type", "3"}}, "gachaj/detail/3/0"},
        {"unreadable", Fields{{"gacha_type", "x"}, {"gacha_id", "7"}}, "gachaj/detail/0/7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be in place before the page is opened and asks for it.
        serveDocument(c.path);
        // Earlier cases have shown the indicator too, so this case counts from here.
        const int indicators = indicatorShows();
        auto* page = openPageAs<QOXGachaDetailLayer>(QOXGachaDetailLayer::kPageId, c.parameters);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isVisible());
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
        const auto requests = requestsOn(c.path);
        // The four cases use four different paths, so a request from an earlier case cannot be
        // counted here.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests.front().method, "POST");
        EXPECT_GE(indicatorShows(), indicators + 1) << "asked for waiting";
        QOXHttpConnection::RequestParam param;
        // Filling a fresh parameter object by hand lets the test see the tag as well as the path.
        page->setRequestParamOfGachaDetail(param);
        EXPECT_EQ(param.path, c.path);
        EXPECT_EQ(param.tag, "gacha-detail");
        EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible()) << "the page's own header stands in the scroll";
        // The next case opens the page afresh.
        openList();
    }
}

TEST_F(QOXGachaDetailLayerTest, ADocumentWithoutListsOrTextFillsTheViewFromTheTop)
{
    serveDocument("gachaj/detail/0/0");
    QOXGachaDetailLayer* page = openDetail();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getScrollLayer(), nullptr);
    EXPECT_EQ(page->getScrollLayer()->getObserver(), page);
    engine::ScrollView* view = page->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDelegate(), page);
    EXPECT_EQ(view->getContainer(), page->getScrollContainer());
    EXPECT_EQ(page->getScrollLayer()->getParent(), page->getScrollContainer());
    const float viewHeight = page->getContentSize().height;
    // The contents must be higher than the view, or there would be nothing to scroll and the
    // offsets below would prove little. With a view 960 high, for example, the offset is 960 -
    // 1190 = -230 and the layer stands at 230, so its top lies at 230 + 960 = 1190.
    ASSERT_LT(viewHeight, kTopBlock);
    EXPECT_EQ(view->getViewSize(), page->getContentSize());
    EXPECT_EQ(view->getContentSize().height, kTopBlock);
    EXPECT_EQ(page->getScrollContainer()->getContentSize().height, kTopBlock);
    // At the top: the layer's top meets the container's top.
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, viewHeight - kTopBlock));
    EXPECT_EQ(page->getScrollLayer()->getPositionY(), kTopBlock - viewHeight);
    EXPECT_EQ(page->getScrollLayer()->getPositionY() + page->getScrollLayer()->getContentSize().height, kTopBlock);
}

TEST_F(QOXGachaDetailLayerTest, ListsAndTextLengthenTheContentsAndTheHigherRarityComesFirst)
{
    // The capture starts before the page is built, so that warnings raised while its pictures load
    // are among the lines checked at the end.
    const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    // The second argument holds bare members without the braces of the enclosing object.
    serveDocument("gachaj/detail/2/15",
                R"("incentive": {"1": {"master_id": "10011", "type": "1", "desc": "Featured"},
                   "2": {"master_id": "99999", "type": "1"}},
                   "add_list": {"5": {"a": "10011", "b": "10012"}, "4": {"a": "10013", "b": "10014", "c": "10015",
                   "d": "10016", "e": "10017", "f": "10018"}}, "text": "Featured units appear more often.")");
    QOXGachaDetailLayer* page = openDetail(Fields{{"gacha_type", "2"}, {"gacha_id", "15"}});
    ASSERT_NE(page, nullptr);
    QOXGachaDetailScrollLayer* layer = page->getScrollLayer();
    ASSERT_EQ(layer->getUnitAddListsNode()->getChildrenCount(), 2u);
    auto* first = dynamic_cast<QOXUnitAddListNode*>(layer->getUnitAddListsNode()->getChildren()[0]);
    auto* second = dynamic_cast<QOXUnitAddListNode*>(layer->getUnitAddListsNode()->getChildren()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getUnitNode()->getChildrenCount(), 2u) << "rarity 5 on top";
    EXPECT_EQ(second->getUnitNode()->getChildrenCount(), 6u);
    // Two units fill one row, a block of 180 with a gap of 20 after it, so the second block starts
    // at -200. Its six units need two rows, 300 and again a gap of 20, which brings both lists to
    // 200 + 320 = 520.
    EXPECT_EQ(second->getPositionY(), -200.0f);
    EXPECT_EQ(layer->getAddListHeight(), 520.0f);
    ASSERT_GT(layer->getInfoTextHeight(), 0.0f);
    // The height of the text depends on how it is laid out, so it is read from the layer instead
    // of being written down as a number.
    const float contents = kTopBlock + 520.0f + layer->getInfoTextHeight();
    EXPECT_EQ(page->getScrollView()->getContentSize().height, contents);
    EXPECT_EQ(page->getScrollView()->getContentOffset().y, page->getContentSize().height - contents);
    // The one featured unit with a record: one page, no copies.
    EXPECT_EQ(page->getDataSource()->getIncentives().size(), 1u);
    EXPECT_EQ(layer->getIncentiveNode()->getIncentiveNode()->getChildrenCount(), 1u);
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{}) << "every picture the page names is in the pack";
}

TEST_F(QOXGachaDetailLayerTest, TheIndicatorStandsAboveTheFooterAndFollowsTheScroll)
{
    serveDocument("gachaj/detail/0/0", R"("text": "A long read.")");
    QOXGachaDetailLayer* page = openDetail();
    ASSERT_NE(page, nullptr);
    ScrollNavigator* navigator = page->getScrollNavigator();
    ASSERT_NE(navigator, nullptr);
    const float footer = QOXBaseScene::getFooterLayerRect().size.height;
    EXPECT_EQ(navigator->getParent(), page);
    // The indicator gives up the footer's height and starts on its upper edge, so it still ends at
    // the top of the page. With its anchor at the middle of its foot, the position is that foot, 2
    // in from the right edge.
    EXPECT_EQ(navigator->getContentSize().height, page->getContentSize().height - footer);
    EXPECT_EQ(navigator->getPosition(), engine::Vec2(page->getContentSize().width - 2.0f, footer));
    EXPECT_EQ(navigator->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));

    engine::ScrollView* view = page->getScrollView();
    // The smallest offset pulls the container furthest down and so shows its top, where the
    // pointer ratio is 1; the largest shows the bottom.
    view->setContentOffset(view->minContainerOffset());
    EXPECT_FLOAT_EQ(pointerRatio(page), 1.0f) << "the top";
    view->setContentOffset(view->maxContainerOffset());
    EXPECT_FLOAT_EQ(pointerRatio(page), 0.0f) << "the bottom";

    // Shown again: one indicator, the scroll back at the top.
    page->setup(KWJSON::createWithJSONString(R"({"text": "Shorter."})"));
    // The scroll was left at the bottom above, so being at the top now is the work of the second
    // setup.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    EXPECT_EQ(scrollpage::indicatorsOn(page), 1);
}

TEST_F(QOXGachaDetailLayerTest, TheBackControlAndTheBackKeyFollowTheBackUrl)
{
    serveDocument("gachaj/detail/0/0");
    QOXGachaDetailLayer* page = openDetail();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDataSource()->getBackUrl(), "/gacha/index");
    ASSERT_TRUE(_fingers.tap(backControl(page)));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/gacha/index");

    // Emptied so that the last check sees an address set by the key press and not one left by the
    // tap.
    WebScene::_accessUrl.clear();
    serveDocument("gachaj/detail/0/0", R"("back_url": "/gacha/index/7")");
    // The tap has left for the web scene, so the page is opened anew and the old pointer is
    // replaced.
    page = openDetail();
    ASSERT_NE(page, nullptr);
    _fingers.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/gacha/index/7");
}

TEST_F(QOXGachaDetailLayerTest, TheBackKeyFirstClosesAShownModalWithTheCancelSound)
{
    serveDocument("gachaj/detail/0/0");
    QOXGachaDetailLayer* page = openDetail();
    ASSERT_NE(page, nullptr);
    // The document names no address, so the page goes by its default, which is the one handed to
    // the shared check.
    expectBackKeyClosesAModalFirst(page, "/gacha/index");
}

} // namespace
