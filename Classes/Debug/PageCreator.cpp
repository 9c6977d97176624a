/*
 * Turns a debug page id into a new layer and translates between ids and page names. createById
 * chooses the class in a switch, while getPageId and getPageName share one array in which a name's
 * index is its id less 1. The switch and the array have to list the pages in the same order, or a
 * name would lead to another page's layer. A new page therefore needs a case, a name at the
 * matching place and a higher kLastPageId.
 */
#include "Debug/PageCreator.h"

#include "Debug/Menu/DangerousMenu.h"
#include "Debug/Menu/DataResetMenu.h"
#include "Debug/Menu/ResourceMenu.h"
#include "Debug/Menu/TestBattleMenu.h"
#include "Debug/Menu/TestBattleResultMenu.h"
#include "Debug/Menu/TestBattleResultSituationMenu.h"
#include "Debug/Menu/TestBattleSituationMenu.h"
#include "Debug/Menu/TestFontMenu.h"
#include "Debug/Menu/TestMenu.h"
#include "Debug/Menu/TestQOXMenu.h"
#include "Debug/Menu/TestQOXUIMenu.h"
#include "Debug/Menu/TestScenarioMenu.h"
#include "Debug/Menu/TestSubTutorialMenu.h"
#include "Debug/Menu/TestTowerSituationMenu.h"
#include "Debug/Menu/TitleDebugMenuLayer.h"
#include "Debug/Page/BattleSaveMaker.h"
#include "Debug/Page/MasterModified.h"
#include "Debug/Page/Test/QOXTestCommandSelector.h"
#include "Debug/Page/Test/QOXTestConnection.h"
#include "Debug/Page/Test/QOXTestCustomLabel.h"
#include "Debug/Page/Test/QOXTestEquipmentIncentive.h"
#include "Debug/Page/Test/QOXTestHeaderFooter.h"
#include "Debug/Page/Test/QOXTestInfoText.h"
#include "Debug/Page/Test/QOXTestPageHintDisplay.h"
#include "Debug/Page/Test/QOXTestPageTop.h"
#include "Debug/Page/Test/QOXTestUnitAddList.h"
#include "Debug/Page/Test/QOXTestUnitDetail.h"
#include "Debug/Page/Test/QOXTestUnitIcon.h"
#include "Debug/Page/Test/QOXTestUnitIncentive.h"
#include "Debug/Page/Test/QOXTestUnitSort.h"
#include "Debug/Page/TestBMFontChecker.h"
#include "Debug/Page/TestDataImportLayer.h"
#include "Debug/Page/TestSpeakCharaCheckLayer.h"
#include "Debug/Page/TitleUnitViewer.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include <array>

namespace Debug {

namespace {

// By page id, from 1. Page 7 keeps the name "test_unit_top" although it shows the page-top test.
constexpr std::array<const char*, PageCreator::kLastPageId> kPageNames = {
    "test_header_footer",
    "test_unit_sort",
    "test_unit_icon",
    "test_page_hint_display",
    "test_command_selector",
    "test_unit_detail",
    "test_unit_top",
    "test_custom_label",
    "test_connection",
    "test_unit_incentive",
    "test_unit_add_list",
    "test_info_text",
    "test_equipment_incentive",
    "debug_menu",
    "test_menu",
    "test_battle_menu",
    "test_battle_situations_menu",
    "test_battle_result_menu",
    "test_battle_result_situations_menu",
    "test_tower_situations_menu",
    "test_qox_menu",
    "test_qox_ui_menu",
    "test_sub_tutorial_menu",
    "test_scenario_menu",
    "test_font_menu",
    "test_font_bm_check",
    "test_speak_chara_check",
    "resource_menu",
    "resource_master",
    "resource_master_modified",
    "resource_battle_save",
    "resource_title_unit_viewer",
    "data_reset_menu",
    "dangerous_menu",
};

// The tools that make themselves with their own create().
template <typename Page> QOXPageLayer* createByOwnCreate(int pageId)
{
    // create() takes no id, so the page gets it only afterwards; whatever create() runs cannot
    // count on the id being there.
    Page* page = Page::create();
    if (page != nullptr) {
        page->setPageId(pageId);
    }
    return page;
}

// The way for pages that do not bring their own create(): the shared page creator receives both
// the class and the id, so no setPageId follows here.
template <typename Page> QOXPageLayer* createPage(int pageId)
{
    return QOXPageCreator::createPage<Page>(pageId);
}

} // namespace

// The class is a template argument and has to be known when compiling, which is why each id has a
// case of its own. All the classes convert to QOXPageLayer, the one type the caller sees.
QOXPageLayer* PageCreator::createById(int pageId)
{
    switch (pageId) {
    case 1:
        return createPage<QOXTestHeaderFooter>(pageId);
    case 2:
        return createPage<QOXTestUnitSort>(pageId);
    case 3:
        return createPage<QOXTestUnitIcon>(pageId);
    case 4:
        return createPage<QOXTestPageHintDisplay>(pageId);
    case 5:
        return createPage<QOXTestCommandSelector>(pageId);
    case 6:
        return createPage<QOXTestUnitDetail>(pageId);
    case 7:
        return createPage<QOXTestPageTop>(pageId);
    case 8:
        return createPage<QOXTestCustomLabel>(pageId);
    case 9:
        return createPage<QOXTestConnection>(pageId);
    case 10:
        return createPage<QOXTestUnitIncentive>(pageId);
    case 11:
        return createPage<QOXTestUnitAddList>(pageId);
    case 12:
        return createPage<QOXTestInfoText>(pageId);
    case 13:
        return createPage<QOXTestEquipmentIncentive>(pageId);
    case 14:
        return createPage<TitleDebugMenuLayer>(pageId);
    case 15:
        return createPage<TestMenu>(pageId);
    case 16:
        return createPage<TestBattleMenu>(pageId);
    case 17:
        return createPage<TestBattleSituationMenu>(pageId);
    case 18:
        return createPage<TestBattleResultMenu>(pageId);
    case 19:
        return createPage<TestBattleResultSituationMenu>(pageId);
    case 20:
        return createPage<TestTowerSituationMenu>(pageId);
    case 21:
        return createPage<TestQOXMenu>(pageId);
    case 22:
        return createPage<TestQOXUIMenu>(pageId);
    case 23:
        return createPage<TestSubTutorialMenu>(pageId);
    case 24:
        return createPage<TestScenarioMenu>(pageId);
    case 25:
        return createPage<TestFontMenu>(pageId);
    case 26:
        return createPage<TestBMFontChecker>(pageId);
    case 27:
        return createPage<TestSpeakCharaCheckLayer>(pageId);
    case 28:
        return createPage<ResourceMenu>(pageId);
    case 29:
        // The class and the page name share no word here: getPageId("resource_master") finds index
        // 28 and returns 29, which leads to this layer.
        return createPage<TestDataImportLayer>(pageId);
    case 30:
        // Pages 30 to 32 go through createByOwnCreate; the other pages use createPage.
        return createByOwnCreate<MasterModified>(pageId);
    case 31:
        return createByOwnCreate<BattleSaveMaker>(pageId);
    case 32:
        return createByOwnCreate<TitleUnitViewer>(pageId);
    case 33:
        return createPage<DataResetMenu>(pageId);
    case 34:
        return createPage<DangerousMenu>(pageId);
    default:
        // The 0 that getPageId returns for an unknown name ends here too, so passing its result
        // straight on gives null and not some other page.
        return nullptr;
    }
}

int PageCreator::getPageId(const std::string& name)
{
    // The first match wins, so a name used twice would hide the later page. The array must be
    // filled to its full length, since a place left out would hold a null pointer, which cannot be
    // compared with a string.
    for (std::size_t i = 0; i < kPageNames.size(); ++i) {
        if (name == kPageNames[i]) {
            // "test_unit_sort" stands at index 1 and gives id 2.
            return static_cast<int>(i) + kFirstPageId;
        }
    }
    return 0;
}

std::string PageCreator::getPageName(int pageId)
{
    // Checked before the subtraction: id 0 would become -1, a huge index once cast to an unsigned
    // type, and the array access itself checks nothing.
    if (pageId < kFirstPageId || pageId > kLastPageId) {
        return std::string();
    }
    // Id 34 reads index 33, "dangerous_menu", the last entry.
    return kPageNames[static_cast<std::size_t>(pageId - kFirstPageId)];
}

} // namespace Debug
