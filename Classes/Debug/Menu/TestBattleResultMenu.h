#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

class HttpConnector;

namespace Debug {

// Debug page 18, the test battle result menu: fetches the battle result situations the game server
// lists for testing and keeps them for the situation menu (page 19).
class TestBattleResultMenu : public RowMenu<TestBattleResultMenu> {
public:
    static constexpr int kPageId = 18;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;
    static constexpr int kSituationPageId = 19;
    static constexpr const char* kListPath = "instant_battle_result_menuj/standard";
    static constexpr const char* kListTag = "instant battle resutl menu";
    static constexpr const char* kListFile = "save/instant_battle_result_menu.plist";

    ~TestBattleResultMenu() override;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト バトル結果"; }

    // Asks the server for the battle result situations.
    void situationMenu();

    // The situation list: kept in its file, then its menu. Other replies are not this page's.
    bool handleSuccess(HttpConnector* connector) override;

    std::string getDumpClassName() const override { return "Debug::TestBattleResultMenu"; }
};

} // namespace Debug
