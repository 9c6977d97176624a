// "native://page/" links from the game server's pages, followed in the web scene as a tap follows
// them, and from a native screen through the URL follower.
#include "Classes/Web/WebLayerTestFixture.h"

#include "Core/Url/QOXURLTransition.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "UnitMenu/List/QOXUnitListLayer.h"
#include "UnitMenu/Sell/QOXUnitSellLayer.h"

#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr const char* kListLink = "native://page/listcard/?card_id=5";

class QOXSceneLinkTest : public WebLayerTestFixture {
protected:
    static QOXScene* menuScene() { return dynamic_cast<QOXScene*>(shownScene()); }
    static QOXPageLayer* shownPage()
    {
        QOXScene* scene = menuScene();
        return scene != nullptr ? dynamic_cast<QOXPageLayer*>(scene->getRunningLayer()) : nullptr;
    }
    // The web scene on the home page, whose body holds the links.
    void openHomePage(const std::vector<std::string>& links)
    {
        servePage(kHomePage, links);
        ASSERT_NE(openWebScene(), nullptr);
    }
    bool runUntilPage(int pageId)
    {
        return runUntil([&] { return shownPage() != nullptr && shownPage()->getPageId() == pageId; });
    }
    // A native screen following a link (a menu top's button, a page's redirect).
    static void follow(const std::string& link) { QOXURLTransition::create()->transition(link); }

    // The query kept for the page, as text; empty when none is kept for it.
    static std::map<std::string, std::string> keptQuery(int pageId)
    {
        std::map<std::string, std::string> kept;
        engine::Dictionary* query = menuScene() != nullptr ? menuScene()->getUrlParametersById(pageId) : nullptr;
        if (query == nullptr) {
            return kept;
        }
        for (const std::string& key : query->keys()) {
            const engine::String* value = query->valueForKey(key);
            kept[key] = value != nullptr ? value->getString() : "(not a text)";
        }
        return kept;
    }
};

TEST_F(QOXSceneLinkTest, ALinkReplacesTheWebSceneAndThePageIsBuiltAfterTheTransition)
{
    openHomePage({kListLink});
    tap(kListLink);
    ASSERT_TRUE(runUntil([] { return menuScene() != nullptr; }));
    QOXScene* scene = menuScene();
    EXPECT_EQ(scene->getSceneId(), scene_def::SCENE_MENU_PAGE);
    EXPECT_EQ(scene->getPageId(), 5);
    EXPECT_EQ(shownPage(), nullptr) << "the scene is not on stage yet";
    ASSERT_TRUE(runUntil([&] { return engine::Director::getInstance()->getRunningScene() == scene; }));
    EXPECT_EQ(webScene(), nullptr) << "the web scene was replaced";
    ASSERT_TRUE(runUntilPage(5));
    EXPECT_NE(dynamic_cast<QOXUnitListLayer*>(shownPage()), nullptr);
    EXPECT_EQ(keptQuery(5), (std::map<std::string, std::string>{{"card_id", "5"}}));
    EXPECT_EQ(scene->getUrlParametersById(6), nullptr) << "kept under the link's page id only";
}

TEST_F(QOXSceneLinkTest, TheQueryIsKeptAsTheLinkGivesIt)
{
    const std::string link = "native://page/listsell/?name=a%20b&a=b=c&flag&r=101";
    openHomePage({link});
    tap(link);
    ASSERT_TRUE(runUntilPage(6));
    EXPECT_NE(dynamic_cast<QOXUnitSellLayer*>(shownPage()), nullptr);
    EXPECT_EQ(keptQuery(6), (std::map<std::string, std::string>{{"name", "a%20b"}, {"r", "101"}}));
}

TEST_F(QOXSceneLinkTest, ASecondLinkReplacesTheQueryAndTheSamePageIsNotRebuilt)
{
    openHomePage({kListLink});
    tap(kListLink);
    ASSERT_TRUE(runUntilPage(5));
    QOXScene* scene = menuScene();
    // Held, so that it can still be asked for its parent once the scene has let it go.
    engine::RefPtr<QOXPageLayer> list(shownPage());

    follow("native://page/listcard/?card_id=9&r=100");
    _driver.stepFrames(2);
    EXPECT_EQ(menuScene(), scene) << "the running menu scene is reused";
    EXPECT_EQ(shownPage(), list.get()) << "the page shown is not built again";
    EXPECT_EQ(keptQuery(5), (std::map<std::string, std::string>{{"card_id", "9"}, {"r", "100"}}));

    follow("native://page/listsell/?card_id=3");
    ASSERT_TRUE(runUntilPage(6));
    EXPECT_EQ(menuScene(), scene);
    EXPECT_EQ(keptQuery(6), (std::map<std::string, std::string>{{"card_id", "3"}}));
    EXPECT_EQ(scene->getUrlParametersById(5), nullptr) << "only the last link's query is kept";
    EXPECT_EQ(list->getParent(), nullptr);
}

TEST_F(QOXSceneLinkTest, PageZeroKeepsTheShownPage)
{
    openHomePage({kListLink});
    tap(kListLink);
    ASSERT_TRUE(runUntilPage(5));
    QOXPageLayer* list = shownPage();
    ASSERT_EQ(QOXScene::changePageById(0), menuScene());
    _driver.stepFrames(2);
    EXPECT_EQ(menuScene()->getPageId(), 0);
    EXPECT_EQ(shownPage(), list);
}

TEST_F(QOXSceneLinkTest, ALinkWithAKeyOfNoPageLeavesTheWebScene)
{
    const std::string link = "native://page/nosuchpage/?card_id=5";
    openHomePage({link});
    tap(link);
    settle();
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    EXPECT_TRUE(logged("no menu page has the key \"nosuchpage\""));

    // Inside the menu scene such a link leaves the page shown.
    ASSERT_NE(QOXScene::changePageById(5), nullptr);
    ASSERT_TRUE(runUntilPage(5));
    QOXPageLayer* list = shownPage();
    follow(link);
    _driver.stepFrames(2);
    EXPECT_EQ(shownPage(), list);
    EXPECT_EQ(menuScene()->getPageId(), 5);
}

} // namespace
