/*
 * Built only when DH_DEBUG_TOOLS is nonzero, these tests show the debug menu in a modal layer over
 * the menu scene and use its one tested entry. Tapping it closes the modal and opens a web page
 * whose address joins the unit's member card id with a number chosen by the page shown. Without a
 * unit the tap only closes the menu, as the back key does.
 */
#if DH_DEBUG_TOOLS

#include "UnitMenu/List/QOXUnitMenuForDebug.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/director/Director.h"
#include "engine/ui/MenuItemFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QOXUnitMenuForDebugTest : public MenuDialogTestFixture {
protected:
    void TearDown() override
    {
        // The font defaults are static and outlive the menu, so they are reset here or later tests
        // would start with this menu's font.
        engine::MenuItemFont::resetDefaults();
        MenuDialogTestFixture::TearDown();
    }

    static QOXUnit* unitOfMemberCard(long long memberCardId)
    {
        // The member card id is what ends up in the address, so the master id 1 is merely a
        // filler.
        QOXUnit* unit = QOXUnit::create(1);
        unit->getParameter().t_member_card_id = memberCardId;
        return unit;
    }
    // The menu over the scene as the detail card's debug button shows it: centred vertically in a
    // close-on-tap modal layer.
    QOXUnitMenuForDebug* showMenu(QOXUnit* unit)
    {
        QOXUnitMenuForDebug* menu = QOXUnitMenuForDebug::createFromCcbi(unit);
        if (menu == nullptr) {
            return nullptr;
        }
        const float height = engine::Director::getInstance()->getWinSize().height;
        // Half of the free height goes below the menu: a 960-point window and a 200-point menu
        // give y = 380.
        menu->setPosition(engine::Vec2(0.0f, (height - menu->getContentSize().height) / 2.0f));
        // Null also stands for a modal that could not be shown, so one assert in the test covers
        // both failures.
        return showInModal(menu) != nullptr ? menu : nullptr;
    }
    static engine::MenuItemFont* entryOf(QOXUnitMenuForDebug* menu)
    {
        return dynamic_cast<engine::MenuItemFont*>(menu->getMenu()->getChildByTag(QOXUnitMenuForDebug::kTagLevelMax));
    }
};

TEST_F(QOXUnitMenuForDebugTest, EnteringPutsTheLevelMaxEntryInTheMiddleOfTheMenu)
{
    QOXUnitMenuForDebug* menu = showMenu(unitOfMemberCard(77));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getMenu(), nullptr);
    engine::MenuItemFont* entry = entryOf(menu);
    ASSERT_NE(entry, nullptr);
    const engine::Size& area = menu->getMenu()->getContentSize();
    EXPECT_EQ(entry->getPosition(), engine::Vec2(area.width / 2.0f, area.height / 2.0f));
    EXPECT_EQ(entry->getFontNameObj(), "Helvetica-Bold");
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    // The size follows the design width and is cut to a whole number: width 640 gives 40, width
    // 320 gives 20.
    EXPECT_EQ(entry->getFontSizeObj(), static_cast<int>(40.0f * scale));
    auto* caption = dynamic_cast<engine::Label*>(entry->getLabel());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "レベルMAX");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// A pageId of 0 means that the test opens no page and expects the default number in the address.
struct PageCase {
    const char* name;
    int pageId;
    const char* url;
};

class QOXUnitMenuForDebugUrlTest : public QOXUnitMenuForDebugTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(QOXUnitMenuForDebugUrlTest, TheEntryOpensTheDeveloperPageForTheUnitAndThePageShown)
{
    const PageCase& c = GetParam();
    if (c.pageId != 0) {
        auto* scene = dynamic_cast<QOXScene*>(menuScene());
        ASSERT_NE(scene, nullptr);
        QOXScene::changePageById(c.pageId);
        // The page change takes frames, and the menu must not be tapped before the scene reports
        // the new page id.
        ASSERT_TRUE(_driver.stepUntil([scene, &c] { return scene->getPageId() == c.pageId; }));
        _driver.stepFrames(2);
    }
    // The server's routes have no leading slash, so the first character is skipped:
    // "/dev/cardmax/77/100" becomes "dev/cardmax/77/100". The route is set before the tap so that
    // the request finds an answer.
    std::string path = c.url + 1;
    _server.setRawRoute(path, "<html><body>raised</body></html>", "text/html");
    QOXUnitMenuForDebug* menu = showMenu(unitOfMemberCard(77));
    ASSERT_NE(menu, nullptr);

    ASSERT_TRUE(_touch.tap(entryOf(menu)));
    // The address and the closed modal are checked straight after the tap, while the scene change
    // and the request need further frames.
    EXPECT_EQ(WebScene::_accessUrl, c.url);
    EXPECT_EQ(shownModal(), nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_TRUE(_driver.stepUntil([&] { return !requestsOn(path).empty(); }, 6000, std::chrono::seconds(10)));
}

// In the addresses 77 is the member card id. Page 5 gives 100, page 16 gives 103, and no page
// gives 100 again.
INSTANTIATE_TEST_SUITE_P(Table, QOXUnitMenuForDebugUrlTest,
                         ::testing::Values(PageCase{"UnitListJumpId", 5, "/dev/cardmax/77/100"},
                                           PageCase{"PartyPageJumpId", 16, "/dev/cardmax/77/103"},
                                           PageCase{"NoPageDefaultJumpId", 0, "/dev/cardmax/77/100"}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(QOXUnitMenuForDebugTest, WithoutAUnitTheEntryOnlyCloses)
{
    QOXUnitMenuForDebug* menu = showMenu(nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(_touch.tap(entryOf(menu)));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(WebScene::_accessUrl.empty());
    // The frames give a wrongly started scene change time to show before the scene is compared.
    _driver.stepFrames(10);
    EXPECT_EQ(shownScene(), menuScene());
}

TEST_F(QOXUnitMenuForDebugTest, TheBackKeyClosesTheMenuAndOtherKeysDoNot)
{
    QOXUnitMenuForDebug* menu = showMenu(unitOfMemberCard(77));
    ASSERT_NE(menu, nullptr);
    // The menu key goes first, while the menu is still open: after the back key there would be
    // nothing left to keep open.
    menu->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    EXPECT_NE(shownModal(), nullptr);
    menu->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

} // namespace

#endif
