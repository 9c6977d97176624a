/*
 * Supplies two rows: one switches to debug page 26, the other pushes the font scene without
 * replacing the current one.
 */
#include "Debug/Menu/TestFontMenu.h"

namespace Debug {

std::span<const TestFontMenu::Row> TestFontMenu::rows()
{
    static constexpr Row kRows[] = {
        {63, "入力してチェック", showDebugPage<26>},
        {62, "List up. but not return.", [](TestFontMenu& menu) { menu.fontList(); }},
    };
    return kRows;
}

void TestFontMenu::fontList()
{
    SceneManager::sharedManager()->push(scene_def::SCENE_TEST_FONT);
}

} // namespace Debug
