#include "Debug/Menu/TestBattleResultMenu.h"

#include "Debug/Scene.h"

namespace Debug {

TestBattleResultMenu::~TestBattleResultMenu() = default;

void TestBattleResultMenu::setupItems()
{
}

void TestBattleResultMenu::chosenItem(const Item& /*item*/)
{
}

void TestBattleResultMenu::backToPrevPage()
{
    Scene::changePageById(15);
}

} // namespace Debug
