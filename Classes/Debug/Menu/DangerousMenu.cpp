#include "Debug/Menu/DangerousMenu.h"

namespace Debug {

std::span<const DangerousMenu::Row> DangerousMenu::rows()
{
    static constexpr Row kRows[] = {
        {73, "なりすまし", [](DangerousMenu& menu) { menu.impersonate(); }},
    };
    return kRows;
}

void DangerousMenu::impersonate()
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_IMPERSONATE);
}

} // namespace Debug
