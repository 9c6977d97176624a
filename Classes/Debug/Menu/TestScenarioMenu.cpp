#include "Debug/Menu/TestScenarioMenu.h"

#include "Core/Platform/Loading.h"
#include "Debug/Menu/MenuRow.h"
#include "Debug/Scene.h"

namespace Debug {

namespace {

using Row = MenuRow<TestScenarioMenu>;

constexpr Row kRows[] = {
    {60, "シナリオ再生", Row::showScene<scene_def::SCENE_DEBUG_SPEAK_SELECT>},
    {61, "キャラチェック", [](TestScenarioMenu& menu) { menu.characterCheck(); }},
};

} // namespace

void TestScenarioMenu::setupItems()
{
    Row::listIn(*this, kRows);
}

void TestScenarioMenu::chosenItem(const Item& item)
{
    Row::runIn(*this, kRows, item);
}

void TestScenarioMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

void TestScenarioMenu::characterCheck()
{
    Loading::show();
    Scene::changePageById(kCharacterCheckPageId);
}

} // namespace Debug
