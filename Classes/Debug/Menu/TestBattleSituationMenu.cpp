#include "Debug/Menu/TestBattleSituationMenu.h"

#include "Debug/Scene.h"

namespace Debug {

TestBattleSituationMenu::~TestBattleSituationMenu() = default;

void TestBattleSituationMenu::setupItems()
{
}

void TestBattleSituationMenu::chosenItem(const Item& /*item*/)
{
}

void TestBattleSituationMenu::backToPrevPage()
{
    Scene::changePageById(16);
}

} // namespace Debug
