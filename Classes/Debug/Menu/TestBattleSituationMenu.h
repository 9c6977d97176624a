#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <map>
#include <string>
#include <vector>

class HttpConnector;

namespace engine {
class Dictionary;
}

namespace Debug {

// Debug page 17, the battle situation menu: the battle situations kept by the test battle menu,
// by number. A chosen row asks the server for its battle and starts it as the normal battle.
class TestBattleSituationMenu : public MenuLayer {
public:
    static constexpr int kPageId = 17;
    static constexpr int kBackPageId = 16;
    static constexpr const char* kRequestTag = "test battle situation";

    struct Info {
        int id = 0;
        std::string title;
        std::string requestUrl;
        // Sent in key order.
        std::map<std::string, std::string> postParam;
    };

    ~TestBattleSituationMenu() override;

    // One row a situation of the kept list, by ascending number; none without a list.
    void setupItems() override;
    // The first situation of the row's number; nothing for a number no situation has.
    void chosenItem(const Item& item) override;
    // Debug page 16.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "シチュエーション選択"; }

    // Title, path and post fields of the situation's dictionary.
    static void assigneInfo(Info& info, const engine::Dictionary* situation);
    void requestBattleData(const Info& info);
    // The reply is the battle's start: the old battle saves go, the reply is kept (when the
    // battle store takes it) and the battle starts.
    bool handleSuccess(HttpConnector* connector) override;
    // The battle scene in place of this one, without the stamina request of a quest's battle.
    void letsBattle();

    const std::vector<Info>& getInfos() const { return _infos; }

    std::string getDumpClassName() const override { return "Debug::TestBattleSituationMenu"; }

private:
    std::vector<Info> _infos;
};

} // namespace Debug
