#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

class HttpConnector;

namespace Debug {

// Debug page 16, the test battle menu: the battle test scenes, and the battle situations the game
// server lists for testing, fetched and kept for the situation menu (page 17).
class TestBattleMenu : public RowMenu<TestBattleMenu> {
public:
    static constexpr int kPageId = 16;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;
    static constexpr int kSituationPageId = 17;
    static constexpr const char* kListPath = "instant_battle_menuj/standard";
    static constexpr const char* kListTag = "instant battle menu";
    static constexpr const char* kListFile = "save/instant_battle_menu.plist";

    ~TestBattleMenu() override;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト バトル"; }

    // Asks the server for the battle situations.
    void situationMenu();
    // The boss battle test (scene 28), the battle error replay (scene 33), the background test
    // (scene 31).
    void loadData();
    void battleData();
    void bg();

    // The situation list: kept in its file, then its menu. Other replies are not this page's.
    bool handleSuccess(HttpConnector* connector) override;

    std::string getDumpClassName() const override { return "Debug::TestBattleMenu"; }
};

} // namespace Debug
