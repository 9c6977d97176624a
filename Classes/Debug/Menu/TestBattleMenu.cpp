#include "Debug/Menu/TestBattleMenu.h"

#include "Debug/Scene.h"

namespace Debug {

TestBattleMenu::~TestBattleMenu() = default;

void TestBattleMenu::setupItems()
{
}

void TestBattleMenu::chosenItem(const Item& /*item*/)
{
}

void TestBattleMenu::backToPrevPage()
{
    Scene::changePageById(15);
}

} // namespace Debug
