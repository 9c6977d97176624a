#include "Debug/Menu/ResourceMenu.h"

#include "Debug/DebugDataVersionDown/Layer.h"

namespace Debug {

std::span<const ResourceMenu::Row> ResourceMenu::rows()
{
    static constexpr Row kRows[] = {
        {64, "バージョン変更", [](ResourceMenu& menu) { menu.changeVersion(); }},
        {65, "マスタデータ更新", [](ResourceMenu& menu) { menu.updateMasterData(); }},
        {66, "マスタデータ 更新日時 調整", [](ResourceMenu& menu) { menu.updateMasterModified(); }},
        {67, "URLでダウンロード", [](ResourceMenu& menu) { menu.byURL(); }},
        {68, "バトル テストセーブデータ作成", [](ResourceMenu& menu) { menu.makeBattleTestSave(); }},
        {69, "タイトルユニット ウォッチング", [](ResourceMenu& menu) { menu.titleUnitViewer(); }},
    };
    return kRows;
}

void ResourceMenu::changeVersion()
{
    if (DebugDataVersionDown::Layer* tool = DebugDataVersionDown::Layer::create()) {
        addChild(tool);
    }
}

void ResourceMenu::updateMasterData()
{
    Scene::changePageById(29);
}

void ResourceMenu::updateMasterModified()
{
    Scene::changePageById(30);
}

void ResourceMenu::byURL()
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_DEBUG_DL);
}

void ResourceMenu::makeBattleTestSave()
{
    Scene::changePageById(31);
}

void ResourceMenu::titleUnitViewer()
{
    Scene::changePageById(32);
}

} // namespace Debug
