/*
 * Offers one row that requests the battle result situations and, when the reply comes, has
 * SituationList write it to kListFile, the file the situation page reads its rows from.
 */
#include "Debug/Menu/TestBattleResultMenu.h"

#include "Debug/Menu/SituationList.h"

namespace Debug {

TestBattleResultMenu::~TestBattleResultMenu() = default;

std::span<const TestBattleResultMenu::Row> TestBattleResultMenu::rows()
{
    static constexpr Row kRows[] = {
        {22, "シチュエーション選択", [](TestBattleResultMenu& menu) { menu.situationMenu(); }},
    };
    return kRows;
}

void TestBattleResultMenu::situationMenu()
{
    SituationList::requestList(*this, kListPath, kListTag);
}

bool TestBattleResultMenu::handleSuccess(HttpConnector* connector)
{
    RowMenu::handleSuccess(connector);
    // Shares kListTag with situationMenu; a different tag would leave the file untouched.
    SituationList::keepList(subjectOf(connector), kListTag, kListFile, kSituationPageId);
    return true;
}

} // namespace Debug
