/*
 * Opens pages by numbers fixed in the row table. Each row names an instance of a helper template,
 * which passes its number on: debugPage through changePage to the debug scene, menuPage through
 * changeQOXPage to the game's menu scene.
 */
#include "Debug/Menu/TestQOXMenu.h"

#include "QOX/PageMenu/QOXScene.h"

namespace Debug {

std::span<const TestQOXMenu::Row> TestQOXMenu::rows()
{
    // The two helpers count pages separately, so a number means nothing without its helper:
    // menuPage<9> is "Page Unit Mix Conf", while debugPage<9> is "Http Connection".
    static constexpr Row kRows[] = {
        {23, "UI Parts", debugPage<22>},           {24, "Page Home", menuPage<1>},
        {25, "Page Profile", menuPage<3>},         {26, "Page Gardeing", menuPage<2>},
        {27, "Page Unit Collection", menuPage<4>}, {28, "Page Unit List", menuPage<5>},
        {29, "Page Unit Sell", menuPage<6>},       {30, "Page Unit Mix Base", menuPage<7>},
        {31, "Page Unit Mix Mate", menuPage<8>},   {32, "Page Unit Mix Conf", menuPage<9>},
        {33, "Page Unit Evo Base", menuPage<10>},  {34, "Page Unit Deck All", menuPage<15>},
        {36, "Page Unit Equip", menuPage<14>},     {35, "Page Equipment Unit", menuPage<13>},
        {41, "Page Equipment List", menuPage<19>}, {42, "Page Equipment Set", menuPage<20>},
        {38, "Page Deck", menuPage<16>},           {43, "Page Many Battle", menuPage<21>},
        {39, "Movie Player", menuPage<17>},        {40, "Http Connection", debugPage<9>},
    };
    return kRows;
}

void TestQOXMenu::changePage(int pageId)
{
    Scene::changePageById(pageId);
}

void TestQOXMenu::changeQOXPage(int pageId)
{
    QOXScene::changePageById(pageId);
}

} // namespace Debug
