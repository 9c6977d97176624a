#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>
#include <vector>

class HttpConnector;

namespace engine {
class Dictionary;
}

namespace Debug {

// Debug page 19, the battle result situation menu: the battle result situations kept by the test
// battle result menu, by number. A chosen row asks the server for its situation and opens the
// battle result scene, which reads the result the server keeps for it.
class TestBattleResultSituationMenu : public MenuLayer {
public:
    static constexpr int kPageId = 19;
    static constexpr int kBackPageId = 18;
    static constexpr const char* kRequestTag = "test battle result situation";

    struct Info {
        int id = 0;
        std::string title;
        std::string requestUrl;
    };

    ~TestBattleResultSituationMenu() override;

    // One row a situation of the kept list, by ascending number; none without a list.
    void setupItems() override;
    // The first situation of the row's number; nothing for a number no situation has.
    void chosenItem(const Item& item) override;
    // Debug page 18.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "バトル結果 シチュエーション選択"; }

    static void assigneInfo(Info& info, const engine::Dictionary* situation);
    void requestBattleResultData(const Info& info);
    // Any reply opens the result scene; its content is not read.
    bool handleSuccess(HttpConnector* connector) override;
    // The battle result scene in place of this one.
    void letsBattleResult();

    const std::vector<Info>& getInfos() const { return _infos; }

    std::string getDumpClassName() const override { return "Debug::TestBattleResultSituationMenu"; }

private:
    std::vector<Info> _infos;
};

} // namespace Debug
