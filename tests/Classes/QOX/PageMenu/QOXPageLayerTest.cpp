/*
 * Runs a small test page inside a menu scene against canned server replies and checks what page
 * entry, reply data and page changes do to the header and footer bars. The page sends its request
 * on entry; its success handler passes the reply's bar data on and then raises a counter, which
 * the tests that need the data wait for. Further tests cover null data, a scene without bars, the
 * texture cache after a page change, and the button sounds.
 */
#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kReplyPath = "menu/test_page";

// A page as the menu pages are written: entering asks the server for its data, and the reply's
// "HEADER" (every member as text) and "FOOTER" (nested objects as dictionaries) go to the bars.
class ReplyPage : public QOXPageLayer {
public:
    ENGINE_CREATE_FUNC(ReplyPage)

    void onEnter() override
    {
        QOXPageLayer::onEnter();
        QOXHttpConnection::RequestParam param;
        param.path = kReplyPath;
        param.tag = "test-page";
        startConnectionByBothDirection(param);
    }

    bool handleSuccess(HttpConnector* connector) override
    {
        if (KWJSON* json = connector->getSubject()->getJson()) {
            if (KWJSON* header = json->getArrayByKey("HEADER")) {
                setupHeader(header->convertStringDictionary("", true));
            }
            if (KWJSON* footer = json->getArrayByKey("FOOTER")) {
                setupFooter(KWJSON::convertStringDictionary(footer, "", true));
            }
        }
        // Raised after both bars have had their data, so a test that sees replies() above 0 can
        // check them at once. A reply without JSON or bar members counts too.
        ++_replies;
        return QOXPageLayer::handleSuccess(connector);
    }

    int replies() const { return _replies; }

private:
    int _replies = 0;
};

class QOXPageLayerTest : public MenuPageTestFixture {
protected:
    // The test page in a menu scene, once its reply has been handled.
    ReplyPage* openReplyPage(const std::string& reply, int pageId = 5)
    {
        _server.setRoute(kReplyPath, reply);
        auto* page = dynamic_cast<ReplyPage*>(openMadePage([](int) { return ReplyPage::create(); }, pageId));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this
            // method has to return the page. If no reply comes in time, the failure is recorded
            // and the page is still returned.
            EXPECT_TRUE(runUntil([&] { return page->replies() > 0; }));
        }
        return page;
    }

    // These four use menuScene() without a null check, so call them after a page has been opened
    // in a menu scene.
    static QOXHeader* header() { return menuScene()->getHeaderParts(); }
    static QOXFooter* footer() { return menuScene()->getFooterParts(); }
    static bool headerShown() { return menuScene()->getHeaderLayer()->isVisible(); }
    static bool footerShown() { return menuScene()->getFooterLayer()->isVisible(); }
};

TEST_F(QOXPageLayerTest, BothBarsAreHiddenOnEntryAndTheFooterTakesNoTouches)
{
    // With neither HEADER nor FOOTER in it, the reply leaves the bars alone, so the checks hold
    // whether or not it has been handled yet.
    _server.setRoute(kReplyPath, R"({"error_cd":0})");
    ASSERT_NE(openMadePage([](int) { return ReplyPage::create(); }, 5), nullptr);
    ASSERT_NE(header(), nullptr);
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(headerShown());
    EXPECT_EQ(menuScene()->getHeaderLayer()->getScale(), 0.0f);
    EXPECT_FALSE(menuScene()->getHeaderRestoreVisible()) << "a restored header stays hidden";
    EXPECT_FALSE(footerShown());
    EXPECT_FALSE(footer()->isSwallowingTouches());
    EXPECT_EQ(header()->getDataSource(), nullptr);
    EXPECT_EQ(footer()->getDataSource(), nullptr);
}

struct BarsCase {
    const char* name;
    std::string reply;
    bool headerData;
    bool footerData;
};

class PageReplyBarsTest : public QOXPageLayerTest, public ::testing::WithParamInterface<BarsCase> {};

// Take HeaderOnly, with the flags true and false: the header gets a data source yet stays hidden,
// and the footer has no source, is not shown and swallows no touches. For the footer, one flag
// stands for all three expectations.
TEST_P(PageReplyBarsTest, TheReplysBarDataFillsTheBarsAndOnlyTheFooterShowsItself)
{
    const BarsCase& c = GetParam();
    ASSERT_NE(openReplyPage(c.reply), nullptr);
    EXPECT_EQ(header()->getDataSource() != nullptr, c.headerData);
    EXPECT_EQ(footer()->getDataSource() != nullptr, c.footerData);
    EXPECT_FALSE(headerShown()) << "a page shows the header itself";
    EXPECT_EQ(footerShown(), c.footerData);
    EXPECT_EQ(footer()->isSwallowingTouches(), c.footerData);
}

// The rows cover the four combinations of header and footer data; the first also mixes a numeric
// lv with text and nests dictionaries in FOOTER. Row names become part of the gtest names, so keep
// them unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Replies, PageReplyBarsTest,
                         ::testing::Values(BarsCase{"HeaderAndFooter",
                                                    R"({"error_cd":0,"HEADER":{"lv":3,"name":"Ayla","point":"1200"},
                     "FOOTER":{"gacha_count":"2","buttons":{"1":{"url":"/quest/index"}},"menu":{"on":"1"}}})",
                                                    true, true},
                                           BarsCase{"HeaderOnly", R"({"error_cd":0,"HEADER":{"lv":"3"}})", true, false},
                                           BarsCase{"FooterOnly", R"({"error_cd":0,"FOOTER":{"gacha_count":"0"}})",
                                                    false, true},
                                           BarsCase{"Neither", R"({"error_cd":0,"list":[1,2]})", false, false}),
                         [](const ::testing::TestParamInfo<BarsCase>& info) { return info.param.name; });

TEST_F(QOXPageLayerTest, NoDataChangesNothing)
{
    ReplyPage* page = openReplyPage(R"({"error_cd":0})");
    ASSERT_NE(page, nullptr);
    // Null must neither set a data source nor show the footer, whereas a dictionary passed to
    // setupFooter() makes it visible.
    page->setupHeader(nullptr);
    page->setupFooter(nullptr);
    EXPECT_EQ(header()->getDataSource(), nullptr);
    EXPECT_EQ(footer()->getDataSource(), nullptr);
    EXPECT_FALSE(footerShown());
    EXPECT_FALSE(headerShown());
}

TEST_F(QOXPageLayerTest, TheBarsKeepTheirStateFromPageToPage)
{
    ASSERT_NE(openReplyPage(R"({"error_cd":0,"FOOTER":{"gacha_count":"1"}})", 5), nullptr);
    QOXScene* scene = menuScene();
    // A reply does not show the header, so the test does it by hand; otherwise the change to page
    // 6 would have no visible header to keep.
    scene->displayHeader();
    ASSERT_NE(QOXScene::changePageById(6), nullptr);
    ASSERT_NE(waitForPage(6), nullptr);
    EXPECT_EQ(menuScene(), scene) << "the page changes inside the running scene";
    EXPECT_TRUE(headerShown());
    EXPECT_TRUE(footerShown());
    EXPECT_TRUE(footer()->isSwallowingTouches());
}

TEST_F(QOXPageLayerTest, APageOutsideTheMenuSceneLeavesItsSceneAlone)
{
    ReplyPage* page = ReplyPage::create();
    _scene->pushContentsLayer(page);
    // Hidden first so that the last check means something: in a menu scene the same footer data
    // would make the footer visible.
    _scene->hideFooter();
    auto* data = engine::Dictionary::create();
    data->setObject(engine::String::create("1"), "gacha_count");
    page->setupHeader(data);
    page->setupFooter(data);
    EXPECT_FALSE(_scene->getFooterLayer()->isVisible());
}

TEST_F(QOXPageLayerTest, LeavingAPageDropsTheTexturesNothingUses)
{
    engine::FileUtils::getInstance()->addSearchPath(testData("scene/"));
    ASSERT_NE(openReplyPage(R"({"error_cd":0})", 5), nullptr);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Loaded into the cache with no node drawing it, so the page change may drop it. The sprite
    // below sits on the background layer, which belongs to the scene and outlives the page.
    ASSERT_NE(cache->addImage("tiny.png"), nullptr);
    engine::Sprite* kept = engine::Sprite::create("sheet.png");
    ASSERT_NE(kept, nullptr);
    menuScene()->getBackgroundLayer()->addChild(kept);
    ASSERT_NE(cache->getTextureForKey("tiny.png"), nullptr);

    ASSERT_NE(QOXScene::changePageById(6), nullptr);
    ASSERT_NE(waitForPage(6), nullptr);
    EXPECT_EQ(cache->getTextureForKey("tiny.png"), nullptr) << "nothing used it";
    EXPECT_NE(cache->getTextureForKey("sheet.png"), nullptr) << "a sprite on screen uses it";
}

TEST_F(QOXPageLayerTest, TheButtonSoundsAreTheDecideAndTheCancelSound)
{
    QOXPageLayer::playSEClick();
    QOXPageLayer::playSECancel();
    QOXPageLayer::playSECancel();
    // One click against two cancels gives the sounds different counts, so swapping them would fail
    // the test.
    EXPECT_EQ(audioCalls("playEffect", "sounds/web/se/dec.mp3"), 1);
    EXPECT_EQ(audioCalls("playEffect", "sounds/app/se/cancel.mp3"), 2);
}

// A menu scene whose bars did not load, as on the resource-update page before the first
// download: the frames are laid out without them.
class BarlessScene : public MadePageScene {
public:
    static BarlessScene* create()
    {
        auto* scene = engine::createWithInit<BarlessScene>();
        if (scene != nullptr) {
            scene->setSceneId(scene_def::SCENE_MENU_PAGE);
        }
        return scene;
    }
    // Places the header's frame layer without making a bar for it; with the empty footer override
    // below, getHeaderParts() and getFooterParts() stay null.
    void initFrameHeader() override { placeFrameLayer(getHeaderLayer(), getHeaderLayerRect()); }
    void initFrameFooter() override {}
};

TEST_F(QOXPageLayerTest, WithoutBarsTheirDataGoesNowhereAndTheFooterFrameStillShows)
{
    BarlessScene* scene = BarlessScene::create();
    ASSERT_NE(scene, nullptr);
    scene->setPageId(20);
    SceneManager::sharedManager()->replace(scene);
    ASSERT_NE(waitForPage(20), nullptr);
    EXPECT_EQ(scene->getHeaderParts(), nullptr);
    EXPECT_EQ(scene->getFooterParts(), nullptr);
    EXPECT_FALSE(scene->getFooterLayer()->isVisible());

    auto* data = engine::Dictionary::create();
    data->setObject(engine::String::create("1"), "gacha_count");
    shownPage()->setupHeader(data);
    shownPage()->setupFooter(data);
    // The frame layer is shown although no footer takes the data, and hideFooter() must work
    // without one as well.
    EXPECT_TRUE(scene->getFooterLayer()->isVisible());
    scene->hideFooter();
    EXPECT_FALSE(scene->getFooterLayer()->isVisible());
}

} // namespace
