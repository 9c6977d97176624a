/*
 * Taps and key presses drive a page menu built from its layout, and the effects are read from the
 * shown scene, the address kept in WebScene, the recorded sounds and the close requests. Most
 * tests give the menu a counting observer that closes nothing, so the menu stays usable after a
 * request. showMenu hangs the menu on the page scene unless a test passes a menu scene it has
 * opened, which is where the title item and the back key are seen to act. The last test lets the
 * real footer open the menu and be its observer.
 */
#include "Classes/QOX/MenuFrameFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/Common/QOXPageMenuObserver.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItem.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Closer : public QOXPageMenuObserver {
public:
    // Leaves the menu in its parent, so one menu can ask to close several times and closes counts
    // the requests.
    void closeMenu(QOXPageMenu* menu) override
    {
        ++closes;
        last = menu;
    }
    int closes = 0;
    QOXPageMenu* last = nullptr;
};

class QOXPageMenuTest : public MenuFrameFixture {
protected:
    // The page menu from its layout, on the page scene, closing through the test's observer.
    QOXPageMenu* showMenu(engine::Node* parent = nullptr)
    {
        // A failed load gives null, which is passed on so that the calling test stops at its own
        // assertion.
        QOXPageMenu* menu = QOXPageMenu::createFromCcbi();
        if (menu != nullptr) {
            menu->setObserver(&_closer);
            (parent != nullptr ? parent : _scene)->addChild(menu);
        }
        return menu;
    }

    // Null when the tag has no child or the child is no menu item. The menu must have bound its
    // getMenu node first, because that pointer is used unchecked.
    static engine::MenuItem* item(QOXPageMenu* menu, int tag)
    {
        return dynamic_cast<engine::MenuItem*>(menu->getMenu()->getChildByTag(tag));
    }

    Closer _closer;
};

TEST_F(QOXPageMenuTest, TheLayoutBindsTheMenuAndTheBackgroundWithEveryItem)
{
    QOXPageMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getMenu(), nullptr);
    EXPECT_NE(menu->getBackground(), nullptr);
    // Ten tags in a row. The assertion ends the test at the first missing item, because the next
    // line dereferences it.
    for (int tag = 100; tag <= 109; ++tag) {
        ASSERT_NE(item(menu, tag), nullptr) << tag;
        EXPECT_TRUE(item(menu, tag)->hasCallback()) << tag;
    }

    // With this as the sole search path the layout is not found: creation must give null and leave
    // exactly one log entry at the captured level.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.file("pack/")});
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    EXPECT_EQ(QOXPageMenu::createFromCcbi(), nullptr);
    EXPECT_EQ(log.count(), 1u);
}

struct PageRow {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold just
    // letters, digits or underscores.
    const char* name;
    int tag;
    const char* path;
};

class QOXPageMenuPageTest : public QOXPageMenuTest, public ::testing::WithParamInterface<PageRow> {};

// Opening a page is not closing: the scene changes, but the observer hears nothing.
TEST_P(QOXPageMenuPageTest, AWebPageItemOpensItsPageInTheWebSceneWithoutASound)
{
    QOXPageMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_fingers.tap(item(menu, GetParam().tag)));
    EXPECT_EQ(WebScene::_accessUrl, GetParam().path);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB);
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 0);
    EXPECT_EQ(_closer.closes, 0);
}

// Tags 100 and 108 have no row, so eight of the ten items are tapped here.
INSTANTIATE_TEST_SUITE_P(Items, QOXPageMenuPageTest,
                         ::testing::Values(PageRow{"Profile", 101, "/prof/index"},
                                           PageRow{"Friends", 102, "/friend/index"},
                                           PageRow{"Collection", 103, "/colle/index"},
                                           PageRow{"HandOver", 104, "/handover/index"},
                                           PageRow{"Help", 105, "/help/index"},
                                           PageRow{"Settings", 106, "/setting/index"},
                                           PageRow{"Other", 107, "/other/index"},
                                           PageRow{"ItemList", 109, "/tool/itemList/"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXPageMenuTest, CloseAsksTheObserverAndTheOtherTagsDoNothing)
{
    QOXPageMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_fingers.tap(item(menu, QOXPageMenu::kTagClose)));
    EXPECT_EQ(_closer.closes, 1);
    EXPECT_EQ(_closer.last, menu);

    // The debug item, an unknown tag and a sender that is no item leave everything as it was.
    const std::size_t children = menu->getChildrenCount();
    // These items never join the menu. They go straight to the handler, so nothing but their tag
    // can decide what happens.
    for (int tag : {QOXPageMenu::kTagDebug, 50}) {
        engine::MenuItem* other = engine::MenuItem::create();
        other->setTag(tag);
        menu->actionOfMenuItem(other);
    }
    menu->actionOfMenuItem(engine::Node::create());
    menu->actionOfMenuItem(nullptr);
    // An unchanged child count and a null debug menu together show that no tag made the panel
    // attach anything.
    EXPECT_EQ(menu->getChildrenCount(), children);
    EXPECT_EQ(menu->getDebugMenu(), nullptr);
    EXPECT_EQ(shownScene(), _scene);
    EXPECT_EQ(_closer.closes, 1);
    EXPECT_TRUE(WebScene::_accessUrl.empty());

    // Without an observer, closing does nothing.
    menu->setObserver(nullptr);
    // Still 1 from the tap above: a missing observer must be checked for before the call.
    menu->close();
    EXPECT_EQ(_closer.closes, 1);
}

// The same item is tapped in two places. On the page scene nothing changes and no indicator shows;
// in a menu scene the tap clicks, shows the indicator and leads to the title.
TEST_F(QOXPageMenuTest, BackToTheTitleOnlyFromAMenuScene)
{
    QOXPageMenu* outside = showMenu();
    ASSERT_NE(outside, nullptr);
    ASSERT_TRUE(_fingers.tap(item(outside, QOXPageMenu::kTagTitle)));
    EXPECT_EQ(shownScene(), _scene);
    EXPECT_EQ(indicatorShows(), 0);

    QOXScene* scene = openMenuScene();
    ASSERT_NE(scene, nullptr);
    QOXPageMenu* menu = showMenu(scene);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_fingers.tap(item(menu, QOXPageMenu::kTagTitle)));
    // The test does not reset the recorded sounds between the two taps, so a click from the first
    // one would make this 2.
    EXPECT_EQ(audioCalls("playEffect", QOXPageLayer::kClickSound), 1);
    EXPECT_EQ(indicatorShows(), 1);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_TITLE);
}

TEST_F(QOXPageMenuTest, TheBackKeyClosesThePanelWhileItIsShownInAMenuScene)
{
    QOXScene* scene = openMenuScene();
    ASSERT_NE(scene, nullptr);
    QOXPageMenu* menu = showMenu(scene);
    ASSERT_NE(menu, nullptr);
    // Joining the running menu scene is enough to register the panel for keys; the test makes no
    // call for it.
    ASSERT_TRUE(scene->getHandleLayer()->getObservers()->containsObject(menu));
    _fingers.pressKey(engine::KeyCode::Menu);
    EXPECT_EQ(_closer.closes, 0);
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(_closer.closes, 1);

    // No observer: the key reaches the panel, which does nothing with it.
    menu->setObserver(nullptr);
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(_closer.closes, 1);

    // Leaving the scene must also end the registration, or the key layer would go on listing a
    // panel that is no longer shown.
    menu->removeFromParent();
    EXPECT_FALSE(scene->getHandleLayer()->getObservers()->containsObject(menu));
}

TEST_F(QOXPageMenuTest, ThePanelTakesOnlyTheTouchesOnItsBackground)
{
    int below = 0;
    // Counts the touches that the panel lets through to what lies behind it.
    testsupport::addTouchCatcher(_scene, -1, &below);
    QOXPageMenu* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    engine::Sprite* background = menu->getBackground();
    ASSERT_NE(background, nullptr);
    const engine::Rect box = background->getBoundingBox();
    // The bounding box is in the menu's coordinates while taps are in world coordinates, so the
    // corner is converted once and the tap points are offsets from it.
    const engine::Vec2 origin = menu->convertToWorldSpace(box.origin);
    // Inside the background, away from the items.
    _fingers.tap(origin + engine::Vec2(10.0f, 10.0f));
    EXPECT_EQ(below, 0);
    // Ten to the left of the left edge, then five beyond the right edge: each miss reaches the
    // catcher and adds one.
    _fingers.tap(origin + engine::Vec2(-10.0f, 10.0f));
    EXPECT_EQ(below, 1);
    _fingers.tap(origin + engine::Vec2(box.size.width + 5.0f, box.size.height - 5.0f));
    EXPECT_EQ(below, 2);

    // Without a background it takes none.
    menu->setBackground(nullptr);
    _fingers.tap(origin + engine::Vec2(10.0f, 10.0f));
    EXPECT_EQ(below, 3);
}

TEST_F(QOXPageMenuTest, TheFootersMenuButtonOpensItInTheMenuSceneAndTheBackKeyClosesIt)
{
    QOXScene* scene = openMenuScene();
    ASSERT_NE(scene, nullptr);
    QOXFooter* footer = QOXFooter::createFromCcbi();
    ASSERT_NE(footer, nullptr);
    scene->addToFooterLayer(footer);
    scene->displayFooter();
    footer->setup(QOXFooterInfo::create());
    ASSERT_TRUE(_fingers.tap(footer->getButtonById(QOXFooterInfo::kMenuButtonId)));
    ModalLayer* modal = scene->getDisplayedModalLayer();
    ASSERT_NE(modal, nullptr);
    // Searches the modal layer's tree by type, so the test does not depend on how deep the panel
    // sits.
    auto* menu = dynamic_cast<QOXPageMenu*>(testsupport::findNode(modal, [](engine::Node* node) {
        return dynamic_cast<QOXPageMenu*>(node) != nullptr;
    }));
    ASSERT_NE(menu, nullptr);
    // With the footer as observer the back key runs the whole path: the panel asks the footer to
    // close, and the modal layer goes while the menu scene stays.
    EXPECT_EQ(menu->getObserver(), footer);

    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(shownScene(), scene);
}

} // namespace
