#include "Debug/Menu/TestFontMenu.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuRow.h"
#include "Debug/Scene.h"

namespace Debug {

namespace {

using Row = MenuRow<TestFontMenu>;

constexpr Row kRows[] = {
    {63, "入力してチェック", Row::showDebugPage<26>},
    {62, "List up. but not return.", [](TestFontMenu& menu) { menu.fontList(); }},
};

} // namespace

void TestFontMenu::setupItems()
{
    Row::listIn(*this, kRows);
}

void TestFontMenu::chosenItem(const Item& item)
{
    Row::runIn(*this, kRows, item);
}

void TestFontMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

void TestFontMenu::fontList()
{
    SceneManager::sharedManager()->push(scene_def::SCENE_TEST_FONT);
}

} // namespace Debug
