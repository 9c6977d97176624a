/*
 * Checks the menu scene's frame geometry first, with the director alone, and then the running
 * scene: its layer order, loader registration, page changes, footer touches and menu tops. The
 * scene tests open a page through the fixture, act on the scene and step frames, because a
 * requested page change is carried out on a later frame than the call. Many checks compare
 * pointers, since the point is often whether a scene, page or resource was reused or made again.
 */
#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Widget/QOXMenuTopLayer.h"
#include "EquipMenu/SetList/QOXEquipmentSetListLayer.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/List/QOXUnitListLayer.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// ---- the frame's rectangles -------------------------------------------------------------------

struct RectCase {
    const char* name;
    engine::Size frame;
    engine::Size design;
    engine::ResolutionPolicy policy;
    // The rectangles have their origin at the bottom left, with y going up. The header takes the
    // top 130 points and the footer the bottom 120; `between` is the visible height less both,
    // `exceptFooter` less the footer alone. For a height of 960 that gives 710 and 840.
    engine::Rect visible;
    engine::Rect header;
    engine::Rect footer;
    engine::Rect between;
    engine::Rect exceptFooter;
};

class MenuFrameRectTest : public ::testing::TestWithParam<RectCase> {
protected:
    // The director is a singleton, so the sizes set by one case would otherwise carry over into
    // the next test.
    void TearDown() override { engine::Director::resetForTests(); }
};

TEST_P(MenuFrameRectTest, TheBarsAndSpacesFollowTheVisibleSize)
{
    const RectCase& c = GetParam();
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(c.frame);
    director->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_EQ(QOXBaseScene::getBackgroundLayerRect(), c.visible);
    EXPECT_EQ(QOXBaseScene::getContentsLayerRect(), c.visible);
    EXPECT_EQ(QOXBaseScene::getHeaderLayerRect(), c.header);
    EXPECT_EQ(QOXBaseScene::getFooterLayerRect(), c.footer);
    EXPECT_EQ(QOXBaseScene::getSpaceOfBetweenHeaderAndFooter(), c.between);
    EXPECT_EQ(QOXBaseScene::getSpaceExceptForFooter(), c.exceptFooter);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuFrameRectTest,
                         ::testing::Values(RectCase{"Design640x960",
                                                    {640, 960},
                                                    {640, 960},
                                                    engine::ResolutionPolicy::ShowAll,
                                                    {0, 0, 640, 960},
                                                    {0, 830, 640, 130},
                                                    {0, 0, 640, 120},
                                                    {0, 120, 640, 710},
                                                    {0, 120, 640, 840}},
                                           // A taller screen cut to the design height: the visible area starts 50
                                           // points in, the bars keep x 0 and take the visible size only.
                                           RectCase{"Tall720x1280NoBorder",
                                                    {720, 1280},
                                                    {640, 960},
                                                    engine::ResolutionPolicy::NoBorder,
                                                    {50, 0, 540, 960},
                                                    {0, 830, 540, 130},
                                                    {0, 0, 540, 120},
                                                    {0, 120, 540, 710},
                                                    {0, 120, 540, 840}},
                                           RectCase{"Tall640x1136",
                                                    {640, 1136},
                                                    {640, 1136},
                                                    engine::ResolutionPolicy::ShowAll,
                                                    {0, 0, 640, 1136},
                                                    {0, 1006, 640, 130},
                                                    {0, 0, 640, 120},
                                                    {0, 120, 640, 886},
                                                    {0, 120, 640, 1016}}),
                         [](const ::testing::TestParamInfo<RectCase>& info) { return info.param.name; });

// ---- the scene --------------------------------------------------------------------------------

class QOXSceneTest : public MenuPageTestFixture {
protected:
    // True only when all three loaders are in the asked state. loadersRegistered(false) therefore
    // means that none is registered, which is stronger than !loadersRegistered(true).
    static bool loadersRegistered(bool registered)
    {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
        for (const char* name : {"CCBLabelTTFShadow", "CCBLabelTTFStroke", "KWControlButton"}) {
            if (library->isRegistered(name) != registered) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(QOXSceneTest, EnteringLaysOutTheFrameInItsOrderWithThePageOnTheEmptyFirstLayer)
{
    ASSERT_NE(openPage(20), nullptr);
    QOXScene* scene = menuScene();
    const auto& children = scene->getChildren();
    // Asserted before the indexing below, which needs the children to be there. The first four run
    // from back to front; the fifth is counted but not identified.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0], scene->getBackgroundLayer());
    EXPECT_EQ(children[1], scene->getContainerLayer());
    EXPECT_EQ(children[2], scene->getHeaderLayer());
    EXPECT_EQ(children[3], scene->getFooterLayer());

    // The background frame: the visible rectangle and the common picture at its middle.
    BackgroundLayer* background = scene->getBackgroundLayer();
    EXPECT_EQ(background->getContentSize(), engine::Size(640, 960));
    ASSERT_EQ(background->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<engine::Sprite*>(background->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(320, 480));

    // The contents: the empty layer first, hidden and of the visible size, the page above it.
    engine::Array* stack = scene->getContentsLayerStack();
    ASSERT_EQ(stack->count(), 2u);
    auto* empty = dynamic_cast<KWLayer*>(stack->getObjectAtIndex(0));
    ASSERT_NE(empty, nullptr);
    // Compares the exact class name, because the cast above would also accept a subclass of
    // KWLayer.
    EXPECT_EQ(empty->getDumpClassName(), "KWLayer");
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(empty->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(empty->getPosition(), engine::Vec2(0, 0));
    EXPECT_NE(dynamic_cast<QOXEquipmentSetListLayer*>(stack->getObjectAtIndex(1)), nullptr);
    EXPECT_EQ(scene->getRunningLayer(), stack->getObjectAtIndex(1));
    EXPECT_TRUE(scene->getRunningLayer()->isRunning()) << "the page's running flag";
    EXPECT_EQ(scene->getContainerLayer()->getChildren()[0], empty);

    // The bars on their frames; the header frame at its rectangle, the footer frame as it was.
    EXPECT_EQ(scene->getHeaderLayer()->getPosition(), engine::Vec2(0, 830));
    EXPECT_EQ(scene->getHeaderLayer()->getContentSize(), engine::Size(640, 130));
    ASSERT_NE(scene->getHeaderParts(), nullptr);
    EXPECT_EQ(scene->getHeaderParts()->getParent(), scene->getHeaderLayer());
    ASSERT_NE(scene->getFooterParts(), nullptr);
    EXPECT_EQ(scene->getFooterParts()->getParent(), scene->getFooterLayer());
    EXPECT_TRUE(loadersRegistered(true));
}

TEST_F(QOXSceneTest, TheLoadersLiveWhileTheSceneIsOnStageAndTheMotionResourcesAreMadeOnce)
{
    // Cleaned before a page is opened, so the motion resources found further down must have been
    // made on the way to showing page 20 and are not left from an earlier test.
    ResourcesManager::sharedManager()->cleanMotionResources();
    EXPECT_TRUE(loadersRegistered(false));
    ASSERT_NE(openPage(20), nullptr);
    EXPECT_TRUE(loadersRegistered(true));
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    EXPECT_NE(motions, nullptr);

    // A second menu scene finds them and keeps them.
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    // Gives the title scene time to take over, so that the menu scene has left the stage and its
    // loaders are gone.
    _driver.stepFrames(2);
    EXPECT_TRUE(loadersRegistered(false));
    ASSERT_NE(openPage(5), nullptr);
    EXPECT_EQ(ResourcesManager::sharedManager()->getMotionResources(), motions);
}

TEST_F(QOXSceneTest, APageChangeHappensOnTheNextFrameAndTheShownPageIsNotRebuilt)
{
    // Held, so that it can still be asked for its parent once the scene has let it go.
    engine::RefPtr<QOXPageLayer> first(openPage(20));
    ASSERT_NE(first.get(), nullptr);
    QOXScene* scene = menuScene();

    // The call stores the new page id at once but leaves the old page in place until a frame is
    // stepped. Until then getPageId() says 5 while shownPage() is still the layer of page 20.
    ASSERT_EQ(QOXScene::changePageById(5), scene);
    EXPECT_EQ(scene->getPageId(), 5);
    EXPECT_EQ(shownPage(), first.get()) << "only asked for";
    _driver.stepFrames(1);
    auto* list = dynamic_cast<QOXUnitListLayer*>(shownPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the page it replaced is gone from the container";
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u) << "the empty layer and the page";

    ASSERT_EQ(QOXScene::changePageById(5), scene);
    _driver.stepFrames(2);
    EXPECT_EQ(shownPage(), list) << "the same page again is not rebuilt";
}

TEST_F(QOXSceneTest, PageZeroAndPagesThatCannotBeMadeLeaveTheShownPage)
{
    QOXPageLayer* page = openPage(20);
    ASSERT_NE(page, nullptr);
    QOXScene* scene = menuScene();
    // The id is stored even when no page comes of it: after 99 the scene reports page 99 while the
    // layer of page 20 is still shown and the stack keeps its two entries.
    for (int id : {0, 99}) {
        ASSERT_EQ(QOXScene::changePageById(id), scene);
        _driver.stepFrames(2);
        EXPECT_EQ(scene->getPageId(), id);
        EXPECT_EQ(shownPage(), page) << "page " << id;
        EXPECT_EQ(scene->getContentsLayerStack()->count(), 2u);
    }
    // Back from the detour the page is built anew.
    ASSERT_EQ(QOXScene::changePageById(20), scene);
    // The stored id was 99 before this request, so 20 counted as a change although its layer was
    // still on show, and a new layer is built.
    _driver.stepFrames(1);
    EXPECT_NE(dynamic_cast<QOXEquipmentSetListLayer*>(shownPage()), nullptr);
    // `page` serves here as an address to compare and is not dereferenced, since this test holds
    // no reference to the old layer.
    EXPECT_NE(shownPage(), page);
}

TEST_F(QOXSceneTest, HidingAndShowingTheFooterTurnsItsTouchesOffAndOn)
{
    ASSERT_NE(openPage(20), nullptr);
    QOXScene* scene = menuScene();
    // Shown first, so that hiding has something to undo. Visibility belongs to the footer's frame
    // layer and touch swallowing to the footer itself; the two must change together, or a hidden
    // footer would still take touches.
    scene->displayFooter();
    EXPECT_TRUE(scene->getFooterLayer()->isVisible());
    EXPECT_TRUE(scene->getFooterParts()->isSwallowingTouches());
    scene->hideFooter();
    EXPECT_FALSE(scene->getFooterLayer()->isVisible());
    EXPECT_FALSE(scene->getFooterParts()->isSwallowingTouches());
}

TEST_F(QOXSceneTest, AMenuTopLiesUnderTheShownBarsUntilItIsDismissed)
{
    ASSERT_NE(openPage(20), nullptr);
    QOXScene* scene = menuScene();
    scene->displayMenuTop(nullptr);
    EXPECT_EQ(scene->getMenuTop(), nullptr);

    QOXMenuTopLayer* first = QOXMenuTopLayer::create();
    QOXMenuTopLayer* second = QOXMenuTopLayer::create();
    scene->displayMenuTop(first);
    // The first menu top is not dismissed by hand: displayMenuTop() removes the one on show, so
    // the scene has one at a time and is its parent and delegate.
    scene->displayMenuTop(second);
    EXPECT_EQ(first->getParent(), nullptr) << "a shown menu top goes first";
    EXPECT_EQ(scene->getMenuTop(), second);
    EXPECT_EQ(second->getParent(), scene);
    EXPECT_EQ(second->getDelegate(), scene);
    // The header was hidden before, and displaying a menu top shows it at its default scale.
    // Closing the menu top puts the earlier hidden state back, as checked below.
    EXPECT_TRUE(scene->getHeaderLayer()->isVisible());
    EXPECT_EQ(scene->getHeaderLayer()->getScale(), HeaderLayer::DEFAULT_SCALE);
    _driver.stepFrames(1);
    const auto& children = scene->getChildren();
    // Gives a node's index in the child list, read after a frame has been stepped; a higher index
    // is drawn later and so lies on top.
    auto at = [&](engine::Node* node) { return std::find(children.begin(), children.end(), node) - children.begin(); };
    EXPECT_GT(at(scene->getHeaderLayer()), at(second)) << "the header draws above the menu top";
    EXPECT_GT(at(scene->getFooterLayer()), at(second)) << "the footer draws above the menu top";

    scene->onPressCloseOfMenuTop();
    EXPECT_EQ(scene->getMenuTop(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(scene->getHeaderLayer()->isVisible()) << "the header as it was kept";
    // The menu top is already gone here, so this second dismissal must be harmless, also through
    // the next frame.
    scene->dismissMenuTop();
    _driver.stepFrames(1);
}

TEST_F(QOXSceneTest, AMenuTopsButtonFollowsItsUrlAfterTheMenuTopIsGone)
{
    ASSERT_NE(openPage(20), nullptr);
    QOXScene* scene = menuScene();
    scene->displayMenuTop(QOXMenuTopLayer::create());
    // The press removes the menu top at once, while page 5, which the link's listcard key leads
    // to, takes frames to appear. The scene stays the same object, and card_id is kept as the text
    // "7" under page id 5.
    scene->onPressButtonOfMenuTop("native://page/listcard/?card_id=7");
    EXPECT_EQ(scene->getMenuTop(), nullptr);
    ASSERT_NE(waitForPage(5), nullptr);
    EXPECT_EQ(menuScene(), scene);
    ASSERT_NE(scene->getUrlParametersById(5), nullptr);
    EXPECT_EQ(scene->getUrlParametersById(5)->valueForKey("card_id")->getString(), "7");
}

} // namespace
