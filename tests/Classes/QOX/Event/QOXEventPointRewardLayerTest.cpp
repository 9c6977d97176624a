/*
 * Follows the point reward page from its link to the way out: the event id selects the request
 * path, the answer fills the data source and the scroll layer, and the back control or back key
 * leaves for the document's URL. Tests that open the page serve their document first, because
 * opening it sends the request, and then step frames until the page is visible. The last test
 * needs no request: it hands a parsed document straight to setup(), on two page subclasses that
 * each replace one of the page's parts, to show which steps depend on the class of that part.
 */
#include "QOX/Event/QOXEventPointRewardLayer.h"

#include "Classes/QOX/Common/ScrollPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneDef.h"
#include "QOX/Event/QOXEventPointRewardDataSource.h"
#include "QOX/Event/QOXEventPointRewardScrollLayer.h"

#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The point page with the event reward page's data source in place of its own.
class PointPageWithBaseSource : public QOXEventPointRewardLayer {
public:
    // The subclass needs a create() of its own, since the inherited one would build a plain point
    // page without the override.
    ENGINE_CREATE_FUNC(PointPageWithBaseSource)
    void initDataSource() override { setDataSource(QOXEventRewardDataSource::create()); }
};

// The point page with the event reward page's screen in place of its own.
class PointPageWithBaseScreen : public QOXEventPointRewardLayer {
public:
    ENGINE_CREATE_FUNC(PointPageWithBaseScreen)
    void initScrollLayer() override { QOXEventRewardLayer::initScrollLayer(); }
};

// Only the members of the object, without the outer braces: the test that parses it directly has
// to add them. The point number is a JSON string, so its digits can be shown exactly as written.
constexpr const char* kPointDocument =
    R"("back_url": "/event/top", "point_title": "Points gathered", "point_num": "1234567",
    "point_frame_path": "phtml/img/qox/event/row_bg.png", "line_path": "phtml/img/qox/event/ranking_bg.png",
    "term_text": "Until the end of April",
    "reward": {"1": {"top_text": "100 points", "complete": "yes"}, "2": {"top_text": "500 points"}})";

using QOXEventPointRewardLayerTest = ScrollPageFixture;

TEST_F(QOXEventPointRewardLayerTest, TheLinksEventIdNamesThePointRewardsAskedFor)
{
    struct Case {
        const char* name;
        std::optional<Fields> parameters;
        std::string path;
    };
    // A link without parameters asks for event 0; one with event_id 12 puts that id at the end of
    // the path.
    const Case cases[] = {
        {"none", std::nullopt, "eventj/pointReward/0"},
        {"given", Fields{{"event_id", "12"}}, "eventj/pointReward/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the page is opened, so that the request finds its answer.
        serveDocument(c.path);
        auto* page = openPageAs<QOXEventPointRewardLayer>(QOXEventPointRewardLayer::kPageId, c.parameters);
        ASSERT_NE(page, nullptr);
        // The page stays hidden until the document has arrived, so visibility serves as the sign
        // that it is filled.
        EXPECT_FALSE(page->isVisible());
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
        // Each case has its own path, so the count is not disturbed by the request of the other
        // case.
        ASSERT_EQ(requestsOn(c.path).size(), 1u);
        EXPECT_EQ(requestsOn(c.path).front().method, "POST");
        // The page fills a second parameter object here so that the tag can be read too; its path
        // must agree with the request that was really sent.
        QOXHttpConnection::RequestParam param;
        page->setRequestParamOfEventReward(param);
        EXPECT_EQ(param.path, c.path);
        EXPECT_EQ(param.tag, "event-point-reward");
        // The page must hold the point versions of both parts, because its own fill steps are
        // skipped for any other class, as the last test shows.
        EXPECT_NE(page->getDataSource<QOXEventPointRewardDataSource>(), nullptr);
        EXPECT_NE(dynamic_cast<QOXEventPointRewardScrollLayer*>(page->getScrollLayer()), nullptr);
        openList();
    }
}

TEST_F(QOXEventPointRewardLayerTest, TheDocumentFillsThePointsAboveTheRowsAndTheNumberStaysAsWritten)
{
    // Starts before the page opens, so that warnings raised while it loads and fills are caught
    // for the check at the end.
    const testsupport::LogCapture warnings(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    serveDocument("eventj/pointReward/3", kPointDocument);
    auto* page = shownOnceFilled(
        openPageAs<QOXEventPointRewardLayer>(QOXEventPointRewardLayer::kPageId, Fields{{"event_id", "3"}}));
    ASSERT_NE(page, nullptr);
    auto* layer = dynamic_cast<QOXEventPointRewardScrollLayer*>(page->getScrollLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPointTitle()->getString(), "Points gathered");
    EXPECT_EQ(layer->getPointNum()->getString(), "1234567");
    // The texture cache returns the same texture for a path it already holds, so comparing
    // pointers is enough to identify the picture.
    EXPECT_EQ(layer->getPointFrame()->getTexture(),
              engine::TextureCache::getInstance()->addImage("phtml/img/qox/event/row_bg.png"));
    EXPECT_EQ(layer->getLine()->getTexture(),
              engine::TextureCache::getInstance()->addImage("phtml/img/qox/event/ranking_bg.png"));
    EXPECT_EQ(layer->getTerm()->getString(), "Until the end of April") << "the base steps ran first";
    // One row for each of the two entries under "reward"; the second has no "complete" value and
    // still gets its row.
    EXPECT_EQ(layer->getRewardListNode()->getChildrenCount(), 2u);
    // The contents are never shorter than the page: a container lower than the page gives the
    // page's height, a taller one its own.
    EXPECT_EQ(page->getScrollView()->getContentSize().height,
              std::max(page->getContentSize().height, layer->getContainerSize().height))
        << "the point members add nothing to the contents";
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{}) << "every picture the page names is in the pack";
}

TEST_F(QOXEventPointRewardLayerTest, TheBackControlFollowsTheBackUrl)
{
    serveDocument("eventj/pointReward/0", R"("back_url": "/event/top")");
    auto* page = shownOnceFilled(openPageAs<QOXEventPointRewardLayer>(QOXEventPointRewardLayer::kPageId));
    ASSERT_NE(page, nullptr);
    auto* layer = dynamic_cast<QOXEventPointRewardScrollLayer*>(page->getScrollLayer());
    ASSERT_NE(layer, nullptr);
    // The cast selects the observer base inside the page, whose address can differ from that of
    // the page object itself.
    EXPECT_EQ(layer->getObserver(), static_cast<QOXEventPointRewardScrollLayerObserver*>(page));
    ASSERT_TRUE(_fingers.tap(scrollpage::backControl(page)));
    // The change of scene takes some frames after the tap, so the test steps until the web scene
    // is shown before reading the URL it was given.
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "/event/top");
}

TEST_F(QOXEventPointRewardLayerTest, TheBackKeyClosesAShownModalBeforeLeaving)
{
    serveDocument("eventj/pointReward/0", R"("back_url": "/event/top")");
    auto* page = shownOnceFilled(openPageAs<QOXEventPointRewardLayer>(QOXEventPointRewardLayer::kPageId));
    ASSERT_NE(page, nullptr);
    // The fixture's shared check gets the document's back URL as the address to expect.
    expectBackKeyClosesAModalFirst(page, "/event/top");
}

TEST_F(QOXEventPointRewardLayerTest, ADataSourceOrScreenOfAnotherClassRunsOnlyTheBaseSteps)
{
    KWJSON* document = KWJSON::createWithJSONString((std::string("{") + kPointDocument + "}").c_str());
    ASSERT_NE(document, nullptr);

    // These pages are not opened through the fixture, so the RefPtr is what keeps each one alive
    // for the length of the test.
    engine::RefPtr<PointPageWithBaseSource> foreignSource = PointPageWithBaseSource::create();
    ASSERT_TRUE(foreignSource);
    auto* layer = dynamic_cast<QOXEventPointRewardScrollLayer*>(foreignSource->getScrollLayer());
    ASSERT_NE(layer, nullptr);
    // The layout's own texts are noted before setup(), so the test does not depend on what the
    // layout happens to say.
    const std::string number = layer->getPointNum()->getString();
    const std::string title = layer->getPointTitle()->getString();
    foreignSource->setup(document);
    // The term comes from the base steps and is filled. The points stay untouched although the
    // document names them, because the data source is not of the point class.
    EXPECT_EQ(layer->getTerm()->getString(), "Until the end of April");
    EXPECT_EQ(layer->getPointNum()->getString(), number);
    EXPECT_EQ(layer->getPointTitle()->getString(), title);

    engine::RefPtr<PointPageWithBaseScreen> foreignScreen = PointPageWithBaseScreen::create();
    ASSERT_TRUE(foreignScreen);
    ASSERT_NE(foreignScreen->getScrollLayer(), nullptr);
    EXPECT_EQ(dynamic_cast<QOXEventPointRewardScrollLayer*>(foreignScreen->getScrollLayer()), nullptr);
    foreignScreen->setup(document);
    EXPECT_EQ(foreignScreen->getScrollLayer()->getTerm()->getString(), "Until the end of April");
    // Here the data source is the point one, so it still reads the number; only the step that
    // hands it to the screen is left out.
    EXPECT_EQ(foreignScreen->getDataSource<QOXEventPointRewardDataSource>()->getPointNum(), "1234567");
}

} // namespace
