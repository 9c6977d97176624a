/*
 * Builds a menu that opens battle test scenes and fetches the battle situations. The fetch has two
 * halves joined by kListTag: situationMenu sends the request, and handleSuccess later hands the
 * reply to SituationList, which stores it and shows page 17.
 */
#include "Debug/Menu/TestBattleMenu.h"

#include "Debug/Menu/SituationList.h"

namespace Debug {

TestBattleMenu::~TestBattleMenu() = default;

std::span<const TestBattleMenu::Row> TestBattleMenu::rows()
{
    static constexpr Row kRows[] = {
        {19, "特殊セーブデータ", [](TestBattleMenu& menu) { menu.loadData(); }},
        {22, "シチュエーション選択", [](TestBattleMenu& menu) { menu.situationMenu(); }},
        {20, "バトルデータ", [](TestBattleMenu& menu) { menu.battleData(); }},
        {18, "背景", [](TestBattleMenu& menu) { menu.bg(); }},
    };
    return kRows;
}

void TestBattleMenu::situationMenu()
{
    SituationList::requestList(*this, kListPath, kListTag);
}

void TestBattleMenu::loadData()
{
    showScene<scene_def::SCENE_TEST_BATTLE_BOSS>(*this);
}

void TestBattleMenu::battleData()
{
    showScene<scene_def::SCENE_TEST_BATTLE_DATA>(*this);
}

void TestBattleMenu::bg()
{
    showScene<scene_def::SCENE_TEST_BATTLE_BG>(*this);
}

bool TestBattleMenu::handleSuccess(HttpConnector* connector)
{
    RowMenu::handleSuccess(connector);
    // Every successful reply of the page gets here, so the tag must equal the one situationMenu
    // sent, or the list is not kept.
    SituationList::keepList(subjectOf(connector), kListTag, kListFile, kSituationPageId);
    return true;
}

} // namespace Debug
