#include "Debug/Menu/TestMenu.h"

#include "Debug/Menu/MenuRow.h"
#include "Debug/Scene.h"

namespace Debug {

namespace {

using Row = MenuRow<TestMenu>;
using namespace scene_def;

constexpr Row kRows[] = {
    {1, "コマンド", Row::showScene<SCENE_TEST_BATTLE>},
    {2, "ユニット", Row::showScene<SCENE_TEST_BATTLE_CHARACTER>},
    {3, "ストーリー", Row::showDebugPage<24>},
    {4, "イベント OP", Row::showScene<SCENE_DEBUG_EVENT_SUMMARY_SELECT>},
    {6, "バトル", Row::showDebugPage<16>},
    {7, "バトル結果", Row::showDebugPage<18>},
    {9, "サブ チュートリアル", Row::showDebugPage<23>},
    {5, "ネイティブ ページ", Row::showDebugPage<21>},
    {10, "サウンド", Row::showScene<SCENE_TEST_SOUND>},
    {14, "Crash", Row::showScene<SCENE_TEST_CRASH>},
};

} // namespace

void TestMenu::setupItems()
{
    Row::listIn(*this, kRows);
}

void TestMenu::chosenItem(const Item& item)
{
    Row::runIn(*this, kRows, item);
}

void TestMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

} // namespace Debug
