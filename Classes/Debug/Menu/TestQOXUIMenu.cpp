/*
 * Ties each widget row to a debug page number through a widgetPage instance, which calls
 * changePage.
 */
#include "Debug/Menu/TestQOXUIMenu.h"

namespace Debug {

std::span<const TestQOXUIMenu::Row> TestQOXUIMenu::rows()
{
    // Page numbers follow neither the tags nor the row order: "Page Hint Display", the fifth row,
    // opens page 4, and 7 and 9 have no row.
    static constexpr Row kRows[] = {
        {44, "Header & Footer", widgetPage<1>},
        {45, "Unit Sort", widgetPage<2>},
        {46, "Unit Icon", widgetPage<3>},
        {47, "Unit Detail", widgetPage<6>},
        {48, "Page Hint Display", widgetPage<4>},
        {49, "Command Selector", widgetPage<5>},
        {50, "Custom Label", widgetPage<8>},
        {51, "Unit Incentive", widgetPage<10>},
        {52, "Unit Add List", widgetPage<11>},
        {53, "Info Text", widgetPage<12>},
        {54, "Equipment Incentive", widgetPage<13>},
    };
    return kRows;
}

void TestQOXUIMenu::changePage(int pageId)
{
    Scene::changePageById(pageId);
}

} // namespace Debug
