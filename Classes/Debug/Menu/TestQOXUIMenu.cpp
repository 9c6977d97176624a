#include "Debug/Menu/TestQOXUIMenu.h"

#include "Debug/Menu/MenuRow.h"
#include "Debug/Scene.h"

namespace Debug {

namespace {

using Row = MenuRow<TestQOXUIMenu>;

template <int PageId> void widgetPage(TestQOXUIMenu& menu)
{
    menu.changePage(PageId);
}

constexpr Row kRows[] = {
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

} // namespace

void TestQOXUIMenu::setupItems()
{
    Row::listIn(*this, kRows);
}

void TestQOXUIMenu::chosenItem(const Item& item)
{
    Row::runIn(*this, kRows, item);
}

void TestQOXUIMenu::backToPrevPage()
{
    changePage(kBackPageId);
}

void TestQOXUIMenu::changePage(int pageId)
{
    Scene::changePageById(pageId);
}

} // namespace Debug
