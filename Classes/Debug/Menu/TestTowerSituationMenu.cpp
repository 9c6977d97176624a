#include "Debug/Menu/TestTowerSituationMenu.h"

#include "Debug/Scene.h"

namespace Debug {

TestTowerSituationMenu::~TestTowerSituationMenu() = default;

void TestTowerSituationMenu::setupItems()
{
}

void TestTowerSituationMenu::chosenItem(const Item& /*item*/)
{
}

void TestTowerSituationMenu::backToPrevPage()
{
    Scene::changePageById(15);
}

} // namespace Debug
