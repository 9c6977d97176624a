/*
 * Opens the event reward page against served documents and follows it from the request to the
 * filled screen. A test usually registers a document for a path, opens the page, waits until the
 * reply has filled it, and then reads the data source, the scroll layer and the scroll view. Some
 * tests hand a document straight to setup() instead, to refill a page that is already shown. The
 * order matters: the document must be served before the page opens, and the list is opened in
 * between when a test needs a new page.
 */
#include "QOX/Event/QOXEventRewardLayer.h"

#include "Classes/QOX/Common/ScrollPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "Web/WebScene.h"

#include "engine/input/EventKeyboard.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Has to name a picture that loads with a size of 600 x 50, as the background test checks both.
constexpr const char* kBackground = "phtml/img/qox/event/term_frame.png";

class QOXEventRewardLayerTest : public ScrollPageFixture {
protected:
    // Opens the page without link parameters unless some are given. The result can be null, so the
    // callers assert it before use.
    QOXEventRewardLayer* openReward(const std::optional<Fields>& parameters = std::nullopt)
    {
        return shownOnceFilled(openPageAs<QOXEventRewardLayer>(QOXEventRewardLayer::kPageId, parameters));
    }
};

TEST_F(QOXEventRewardLayerTest, TheLinksEventIdNamesTheEventAskedForWhileThePageHides)
{
    // The path is the one expected for the parameters: a readable event_id is appended as it
    // stands, and a missing or unreadable one gives 0. The case with another key follows the one
    // with id 15, so it also shows that the old id doesn't linger.
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        std::string path;
    };
    const Case cases[] = {
        // First: the scene keeps a link's parameters until the next link names some.
        {"none", std::nullopt, "eventj/reward/0"},
        {"an id", Fields{{"event_id", "15"}}, "eventj/reward/15"},
        {"another key", Fields{{"gacha_id", "3"}}, "eventj/reward/0"},
        {"unreadable", Fields{{"event_id", "x"}}, "eventj/reward/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveDocument(c.path);
        // Three of the four cases ask for the same path, so the number of earlier requests is
        // noted and only the increase by one counts.
        const size_t asked = requestsOn(c.path).size();
        const int indicators = indicatorShows();
        // Opened without openReward(), which waits for the filled page; the test has to catch the
        // page while it is still hidden.
        auto* page = openPageAs<QOXEventRewardLayer>(QOXEventRewardLayer::kPageId, c.parameters);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isVisible());
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
        const auto requests = requestsOn(c.path);
        ASSERT_EQ(requests.size(), asked + 1);
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_GE(indicatorShows(), indicators + 1) << "asked for waiting";
        QOXHttpConnection::RequestParam param;
        // Calling the method directly shows that the page builds the same path it was just seen
        // asking for, together with the tag of this request.
        page->setRequestParamOfEventReward(param);
        EXPECT_EQ(param.path, c.path);
        EXPECT_EQ(param.tag, "event-reward");
        EXPECT_EQ(page->getRequestTagOfEventReward(), "event-reward");
        // The next case opens the page afresh.
        openList();
    }
}

TEST_F(QOXEventRewardLayerTest, TheServersLinkOpensThePageForItsEvent)
{
    serveDocument("eventj/reward/42", R"("term_text": "Until 12/31")");
    openList();
    QOXURLTransition* transition = QOXURLTransition::create();
    ASSERT_NE(transition, nullptr);
    // The id travels in the query of the link here, not in parameters handed over by the test.
    transition->transition(QOXURLTransition::getUrlToTransitionToNativePage(QOXEventRewardLayer::kPageId) +
                           "?event_id=42");
    QOXEventRewardLayer* page = shownOnceFilled(dynamic_cast<QOXEventRewardLayer*>(waitForPage(QOXEventRewardLayer::kPageId)));
    ASSERT_NE(page, nullptr);
    // One request on the path ending in 42 proves that the id was read from the link and that the
    // page didn't ask twice.
    EXPECT_EQ(requestsOn("eventj/reward/42").size(), 1u);
    EXPECT_EQ(page->getScrollLayer()->getTerm()->getString(), "Until 12/31");
}

TEST_F(QOXEventRewardLayerTest, TheBackgroundShowsDimmedOnlyForADocumentThatNamesIt)
{
    // Starts before the page opens, so that warnings given while its layout and pictures load are
    // caught too.
    const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    // The served text lists members without the outer braces. The pieces join to \"bg_path\":
    // \"...\", with the closing quote added at the end.
    serveDocument("eventj/reward/0", std::string(R"("bg_path": ")") + kBackground + "\"");
    QOXEventRewardLayer* page = openReward();
    ASSERT_NE(page, nullptr);
    engine::Sprite* bg = page->getBg();
    engine::LayerColor* overlay = page->getBgOverLay();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(overlay, nullptr);
    // Back to front: background, overlay, scroll view, indicator.
    ASSERT_GE(page->getChildrenCount(), 4u);
    EXPECT_EQ(page->getChildren()[0], bg);
    EXPECT_EQ(page->getChildren()[1], overlay);
    EXPECT_EQ(page->getChildren()[2], page->getScrollView());
    EXPECT_TRUE(bg->isVisible());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_NE(bg->getTexture(), nullptr);
    EXPECT_EQ(bg->getContentSize(), engine::Size(600, 50));
    EXPECT_EQ(bg->getPosition(), engine::Vec2(page->getContentSize().width / 2, page->getContentSize().height / 2));
    EXPECT_EQ(overlay->getOpacity(), 120);
    EXPECT_EQ(overlay->getContentSize(), page->getContentSize());
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{}) << "every picture the page names is in the pack";

    // No path, a picture that isn't there and a path that climbs out with \"..\" must all end the
    // same way. Background and overlay are visible when the loop starts, so setup() has to hide
    // them actively.
    for (const char* document : {"{}", R"({"bg_path": "phtml/img/qox/event/missing.png"})",
                                 R"({"bg_path": "../event/term_frame.png"})"}) {
        SCOPED_TRACE(document);
        page->setup(KWJSON::createWithJSONString(document));
        EXPECT_FALSE(bg->isVisible());
        EXPECT_FALSE(overlay->isVisible());
    }
}

TEST_F(QOXEventRewardLayerTest, AReplyUnderAnotherTagIsNotShown)
{
    serveDocument("eventj/reward/0", R"("back_url": "/event/top", "term_text": "First")");
    QOXEventRewardLayer* page = openReward();
    ASSERT_NE(page, nullptr);
    // Each value differs from the first document, so whatever was taken over would show. The
    // picture is one that loads, so a hidden background means that the reply was ignored and not
    // that its picture failed.
    serveDocument("eventj/other", std::string(R"("back_url": "/elsewhere", "term_text": "Other", "bg_path": ")") +
                                    kBackground + "\"");
    // A reply that is ignored changes nothing on the page, so the dismissal of the waiting
    // indicator is the sign that it has arrived.
    const int dismissals = indicatorDismissals();
    QOXHttpConnection::RequestParam param;
    param.path = "eventj/other";
    param.tag = "event-other";
    page->startConnectionByBothDirection(param);
    ASSERT_TRUE(_driver.stepUntil([&] { return indicatorDismissals() > dismissals; })) << "the reply never came";
    // Two further frames give a late change the chance to appear before the old values are
    // checked.
    _driver.stepFrames(2);
    EXPECT_EQ(requestsOn("eventj/other").size(), 1u);
    EXPECT_EQ(page->getDataSource()->getBackUrl(), "/event/top");
    EXPECT_EQ(page->getScrollLayer()->getTerm()->getString(), "First");
    EXPECT_FALSE(page->getBg()->isVisible());
}

TEST_F(QOXEventRewardLayerTest, TallContentsOpenAtTheTopAndTheIndicatorFollowsTheScroll)
{
    serveDocument("eventj/reward/0", R"("info_text": "Collect points.", "reward": {"1": {"top_text": "100 pt"},
               "2": {"top_text": "200 pt", "complete": "yes"}, "3": {"top_text": "300 pt"}})");
    QOXEventRewardLayer* page = openReward();
    ASSERT_NE(page, nullptr);
    QOXEventRewardScrollLayer* layer = page->getScrollLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getObserver(), page);
    EXPECT_EQ(layer->getParent(), page->getScrollContainer());
    engine::ScrollView* view = page->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDelegate(), page);
    EXPECT_EQ(view->getContainer(), page->getScrollContainer());
    EXPECT_EQ(layer->getRewardListNode()->getChildrenCount(), 3u);
    // Three rows of 160 each.
    EXPECT_EQ(layer->getRewardListHeight(), 480.0f);

    const float contents = layer->getContainerSize().height;
    const float viewHeight = page->getContentSize().height;
    // The offsets below hold only for contents taller than the page, so this premise is asserted
    // first.
    ASSERT_GT(contents, viewHeight);
    EXPECT_EQ(view->getViewSize(), page->getContentSize());
    EXPECT_EQ(view->getContentSize().height, contents);
    EXPECT_EQ(page->getScrollContainer()->getContentSize().height, contents);
    // The offset is negative and lifts the top edge into view. With contents of 1400 and a view of
    // 960, for instance, the offset would be -440 and the layer's y, checked next, 440.
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, viewHeight - contents));
    EXPECT_EQ(layer->getPositionY(), contents - viewHeight);

    ScrollNavigator* navigator = page->getScrollNavigator();
    ASSERT_NE(navigator, nullptr);
    const float footer = QOXBaseScene::getFooterLayerRect().size.height;
    EXPECT_EQ(navigator->getParent(), page);
    // The indicator covers the view except for the footer: it starts at the footer's upper edge,
    // as its anchor is at the bottom, and sits 2 units in from the right edge.
    EXPECT_EQ(navigator->getContentSize().height, viewHeight - footer);
    EXPECT_EQ(navigator->getPosition(), engine::Vec2(page->getContentSize().width - 2.0f, footer));
    EXPECT_EQ(navigator->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    // The smallest offset shows the top of the contents and gives ratio 1; the largest shows the
    // bottom and gives 0.
    view->setContentOffset(view->minContainerOffset());
    EXPECT_FLOAT_EQ(scrollpage::pointerRatio(navigator), 1.0f) << "the top";
    view->setContentOffset(view->maxContainerOffset());
    EXPECT_FLOAT_EQ(scrollpage::pointerRatio(navigator), 0.0f) << "the bottom";

    // Shown again: one indicator, the scroll back at the top.
    page->setup(KWJSON::createWithJSONString(R"({"info_text": "Shorter."})"));
    // The limit is asked for again after setup(), because the shorter document changed the height
    // it is computed from.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    EXPECT_EQ(scrollpage::indicatorsOn(page), 1);
    // The second document names no rewards, so the three rows of the first must be gone.
    EXPECT_EQ(layer->getRewardListNode()->getChildrenCount(), 0u);
}

TEST_F(QOXEventRewardLayerTest, ContentsShorterThanThePageTakeThePagesSizeWithTheLayerAtTheBottom)
{
    serveDocument("eventj/reward/0");
    QOXEventRewardLayer* page = openReward();
    ASSERT_NE(page, nullptr);
    // A top block lower than the page, as a shorter layout would give.
    page->getScrollLayer()->getTopContainerNode()->setContentSize(engine::Size(640, 300));
    // The block was resized from outside, so the scroll area and the indicator are brought up to
    // date by hand, the scroll area first.
    page->updateScroll();
    page->updateScrollNavi();
    EXPECT_LT(page->getScrollLayer()->getContainerSize().height, page->getContentSize().height);
    EXPECT_EQ(page->getScrollContainer()->getContentSize(), page->getContentSize());
    EXPECT_EQ(page->getScrollView()->getContentSize(), page->getContentSize());
    // The container was raised to the page's size, so there is no difference to scroll: the view's
    // height minus the contents' height is 0.
    EXPECT_EQ(page->getScrollView()->getContentOffset(), engine::Vec2::ZERO);
    EXPECT_EQ(page->getScrollLayer()->getPositionY(), 0.0f);
    // The indicator had already been set up when the page opened; a second update must not leave
    // two of them.
    EXPECT_EQ(scrollpage::indicatorsOn(page), 1);
}

TEST_F(QOXEventRewardLayerTest, TheBackControlAndTheBackKeyFollowTheBackUrlAndWithoutOneDoNothing)
{
    serveDocument("eventj/reward/0");
    QOXEventRewardLayer* page = openReward();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDataSource()->getBackUrl(), "");
    ASSERT_TRUE(_fingers.tap(scrollpage::backControl(page)));
    _fingers.pressKey(engine::KeyCode::Back);
    // Ten frames leave time for a scene change, so that the checks below would notice one.
    _driver.stepFrames(10);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
    EXPECT_EQ(shownPage(), page);
    EXPECT_TRUE(WebScene::_accessUrl.empty());

    serveDocument("eventj/reward/0", R"("back_url": "/event/top/3")");
    // Going to the list first makes the next opening build a new page that asks for the new
    // document. The old page pointer must not be used after this, so it is assigned again.
    openList();
    page = openReward();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(_fingers.tap(scrollpage::backControl(page)));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/event/top/3");

    // The address is static and outlives the scenes. Clearing it, and serving a different ending,
    // keeps the result of the tap from passing for that of the key.
    WebScene::_accessUrl.clear();
    serveDocument("eventj/reward/0", R"("back_url": "/event/top/4")");
    openList();
    page = openReward();
    ASSERT_NE(page, nullptr);
    _fingers.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/event/top/4");
}

TEST_F(QOXEventRewardLayerTest, TheBackKeyFirstClosesAShownModalWithTheCancelSound)
{
    serveDocument("eventj/reward/0", R"("back_url": "/event/top")");
    QOXEventRewardLayer* page = openReward();
    ASSERT_NE(page, nullptr);
    // The document has to name a back URL, since the key would otherwise do nothing once the modal
    // is gone; the shared check is given that URL to compare with.
    expectBackKeyClosesAModalFirst(page, "/event/top");
}

} // namespace
