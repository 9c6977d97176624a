/*
 * Checks the debug panel that hangs on the page menu: its info text, its close item and its page
 * reload. It is compiled only when DH_DEBUG_TOOLS is set. The first two tests and the last show
 * the panel beside the page menu on the fixture's scene, while the reload test needs a real menu
 * scene with a running page and puts the panel in a modal layer.
 */
#if DH_DEBUG_TOOLS

#include "Classes/QOX/MenuFrameFixture.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Preview/ManualPlay/Player.h"
#include "Core/Scene/ModalLayer.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/Common/QOXPageMenuForDebug.h"

#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CCCB::ManualPlay::Player;

class QOXPageMenuForDebugTest : public MenuFrameFixture {
protected:
    // The page menu on the page scene with the debug panel beside it, as the debug panel's tag.
    QOXPageMenuForDebug* showPanels()
    {
        // Both are created before either is added, so a failure leaves the scene as it was.
        _menu = QOXPageMenu::createFromCcbi();
        QOXPageMenuForDebug* panel = QOXPageMenuForDebug::createFromCcbi();
        if (_menu == nullptr || panel == nullptr) {
            return nullptr;
        }
        _scene->addChild(_menu);
        // The tag matters as much as the parent: the menu's getDebugMenu is expected to find the
        // panel added under it.
        _menu->addChild(panel, 0, QOXPageMenu::kTagDebugMenu);
        return panel;
    }

    // Finds the label by its surroundings, as the only child of a coloured layer directly under
    // the panel. A second child in that box would make it return null.
    static engine::Label* infoLabel(QOXPageMenuForDebug* panel)
    {
        for (engine::Node* child : panel->getChildren()) {
            if (auto* box = dynamic_cast<engine::LayerColor*>(child); box != nullptr && box->getChildrenCount() == 1) {
                return dynamic_cast<engine::Label*>(box->getChildren().front());
            }
        }
        return nullptr;
    }

    // Set by showPanels and not owned here; the scene holds the menu once it has been added.
    QOXPageMenu* _menu = nullptr;
};

TEST_F(QOXPageMenuForDebugTest, EnteringAddsTheReloadItemAndTheVersionsWithoutTheUserId)
{
    // The versions are stored before the panel is shown, because it builds its info text when it
    // enters.
    engine::UserDefault::getInstance()->setStringForKey("dataVersion", "1.2.3");
    engine::UserDefault::getInstance()->setStringForKey("masterVersion", "0042.0001");
    QOXPageMenuForDebug* panel = showPanels();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(_menu->getDebugMenu(), panel);

    auto* reload = dynamic_cast<engine::MenuItemLabel*>(panel->getMenu()->getChildByTag(QOXPageMenuForDebug::kTagReload));
    ASSERT_NE(reload, nullptr);
    const engine::Size menuSize = panel->getMenu()->getContentSize();
    EXPECT_EQ(reload->getPosition(), engine::Vec2(menuSize.width * 0.5f, menuSize.height * 0.5f));
    auto* caption = dynamic_cast<engine::Label*>(reload->getLabel());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "PAGE RELOAD");

    engine::Label* info = infoLabel(panel);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), "App ver : " + quorel::plugin::PlatformSupport::appVer() +
                                  "\nResource: 1.2.3\nMaster  : 0042.0001\n");
    EXPECT_EQ(info->getString().find("User"), std::string::npos);
    auto* box = static_cast<engine::LayerColor*>(info->getParent());
    EXPECT_EQ(box->getPosition(), engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(box->getContentSize().width, panel->getContentSize().width);
    // The box is as wide as the panel and a fifth taller than its text, so it grows with the
    // number of lines.
    EXPECT_FLOAT_EQ(box->getContentSize().height, info->getContentSize().height * 1.2f);
}

TEST_F(QOXPageMenuForDebugTest, CloseSlidesThePageMenuBackAndTakesThePanelAway)
{
    QOXPageMenuForDebug* panel = showPanels();
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 start = _menu->getPosition();
    // The second call comes while the first slide is still running and must not add to it: the
    // menu ends one width to the left, not two.
    _menu->slideLeft(0.3f);
    _menu->slideLeft(0.3f);
    _driver.stepSeconds(0.4);
    EXPECT_EQ(_menu->getPosition(), start - engine::Vec2(_menu->getContentSize().width, 0.0f));

    engine::MenuItem* close = dynamic_cast<engine::MenuItem*>(panel->getMenu()->getChildByTag(QOXPageMenu::kTagClose));
    ASSERT_NE(close, nullptr);
    // The item is passed to the handler directly, without a touch. The 0.4 s that follow let the
    // slide back finish before the position is read.
    panel->actionOfMenuItem(close);
    _driver.stepSeconds(0.4);
    EXPECT_EQ(_menu->getPosition(), start);
    EXPECT_EQ(_menu->getDebugMenu(), nullptr);
    // No panel, no slide.
    _menu->slideRight(0.3f);
    // The menu is already at its start, so a slide that ignored the missing panel would carry it
    // one width too far right.
    _driver.stepSeconds(0.4);
    EXPECT_EQ(_menu->getPosition(), start);
}

TEST_F(QOXPageMenuForDebugTest, ReloadBuildsTheShownPageAnewAndClosesTheModalLayer)
{
    // The answer is in place before the page is opened, since the page asks for this path while it
    // loads, both now and after the reload.
    _server.setRoute(Player::kApiPath, R"({"error_cd":0,"paths":[]})");
    QOXScene* scene = QOXScene::changePageById(Player::kPageId);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(_driver.stepUntil([scene] { return dynamic_cast<Player*>(scene->getRunningLayer()) != nullptr; }));
    // Holding a reference keeps the old layer alive. Otherwise the new layer could be given the
    // same address, and the pointer comparison below would take it for the old one.
    engine::RefPtr<KWLayer> before(scene->getRunningLayer());
    ModalLayer* modal = ModalLayer::create();
    scene->displayModalLayer(modal);
    QOXPageMenuForDebug* panel = QOXPageMenuForDebug::createFromCcbi();
    ASSERT_NE(panel, nullptr);
    modal->addContentsNode(panel);
    _driver.stepFrames(1);

    panel->reloadPage();
    // Right after the call the scene has no current page; the id returns once the page has been
    // built again.
    EXPECT_EQ(scene->getPageId(), 0);
    ASSERT_TRUE(_driver.stepUntil([scene, &before] {
        // Both conditions are needed: a different layer alone could be something shown in between,
        // and a Player alone could still be the old page.
        return scene->getRunningLayer() != before.get() && dynamic_cast<Player*>(scene->getRunningLayer()) != nullptr;
    }));
    EXPECT_EQ(scene->getPageId(), Player::kPageId);
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
}

// Here the running scene is the fixture's own, not a menu scene, so there is no page to build
// again. Time is stepped so that a delayed scene change would show up too.
TEST_F(QOXPageMenuForDebugTest, OutsideTheMenuSceneReloadDoesNothing)
{
    QOXPageMenuForDebug* panel = showPanels();
    ASSERT_NE(panel, nullptr);
    panel->reloadPage();
    _driver.stepSeconds(0.3);
    EXPECT_EQ(shownScene(), _scene);
}

} // namespace

#endif
