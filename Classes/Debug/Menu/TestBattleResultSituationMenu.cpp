#include "Debug/Menu/TestBattleResultSituationMenu.h"

#include "Debug/Scene.h"

namespace Debug {

TestBattleResultSituationMenu::~TestBattleResultSituationMenu() = default;

void TestBattleResultSituationMenu::setupItems()
{
}

void TestBattleResultSituationMenu::chosenItem(const Item& /*item*/)
{
}

void TestBattleResultSituationMenu::backToPrevPage()
{
    Scene::changePageById(18);
}

} // namespace Debug
