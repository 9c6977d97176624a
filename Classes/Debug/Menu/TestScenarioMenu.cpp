/*
 * Leads to the story picker scene directly, and to the character check through a method that puts
 * up the loading indicator before it changes the page.
 */
#include "Debug/Menu/TestScenarioMenu.h"

#include "Core/Platform/Loading.h"

namespace Debug {

std::span<const TestScenarioMenu::Row> TestScenarioMenu::rows()
{
    static constexpr Row kRows[] = {
        {60, "シナリオ再生", showScene<scene_def::SCENE_DEBUG_SPEAK_SELECT>},
        {61, "キャラチェック", [](TestScenarioMenu& menu) { menu.characterCheck(); }},
    };
    return kRows;
}

void TestScenarioMenu::characterCheck()
{
    Loading::show();
    Scene::changePageById(kCharacterCheckPageId);
}

} // namespace Debug
