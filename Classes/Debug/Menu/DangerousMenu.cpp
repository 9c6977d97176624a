#include "Debug/Menu/DangerousMenu.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuRow.h"
#include "Debug/Scene.h"

namespace Debug {

namespace {

using Row = MenuRow<DangerousMenu>;

constexpr Row kRows[] = {
    {73, "なりすまし", [](DangerousMenu& menu) { menu.impersonate(); }},
};

} // namespace

void DangerousMenu::setupItems()
{
    Row::listIn(*this, kRows);
}

void DangerousMenu::chosenItem(const Item& item)
{
    Row::runIn(*this, kRows, item);
}

void DangerousMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

void DangerousMenu::impersonate()
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_IMPERSONATE);
}

} // namespace Debug
