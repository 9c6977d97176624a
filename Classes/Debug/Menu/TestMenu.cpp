/*
 * Holds just the row table of the test menu, where a row pairs a tag and a caption with the
 * function that shows a scene or a further debug page. Tags need not ascend: 5 stands after 9.
 */
#include "Debug/Menu/TestMenu.h"

namespace Debug {

std::span<const TestMenu::Row> TestMenu::rows()
{
    using namespace scene_def;
    static constexpr Row kRows[] = {
        {1, "コマンド", showScene<SCENE_TEST_BATTLE>},
        {2, "ユニット", showScene<SCENE_TEST_BATTLE_CHARACTER>},
        {3, "ストーリー", showDebugPage<24>},
        {4, "イベント OP", showScene<SCENE_DEBUG_EVENT_SUMMARY_SELECT>},
        {6, "バトル", showDebugPage<16>},
        {7, "バトル結果", showDebugPage<18>},
        {9, "サブ チュートリアル", showDebugPage<23>},
        {5, "ネイティブ ページ", showDebugPage<21>},
        {10, "サウンド", showScene<SCENE_TEST_SOUND>},
        {14, "Crash", showScene<SCENE_TEST_CRASH>},
    };
    return kRows;
}

} // namespace Debug
