#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>
#include <vector>

class HttpConnector;

namespace Debug {

// Debug page 20, the tower situation menu: asks the server for its tower situations each time it
// is shown and opens the tower page (menu page 21) on the document of the chosen one.
class TestTowerSituationMenu : public MenuLayer {
public:
    static constexpr int kPageId = 20;
    static constexpr int kBackPageId = 15;
    static constexpr int kTowerPageId = 21;
    static constexpr const char* kListPath = "instant_towerj/situations";
    static constexpr const char* kListTag = "test tower situation";
    // The tower page's parameter naming the document it asks for in place of its own.
    static constexpr const char* kRequestUrlParam = "request_url";

    struct Info {
        // The entry's position in the reply, from 0.
        int id = 0;
        std::string title;
        std::string url;
    };

    ~TestTowerSituationMenu() override;

    // No rows until the list arrives: asks for it.
    void setupItems() override;
    // The first situation of the row's number; nothing for a number no situation has.
    void chosenItem(const Item& item) override;
    // Debug page 15.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "シチュエーション選択"; }

    void requestSituations();
    // One row a situation of the reply, in its order.
    bool handleSuccess(HttpConnector* connector) override;
    // The tower page with the situation's document.
    static void letsTower(const Info& info);
    // The link letsTower follows.
    static std::string towerLinkOf(const Info& info);

    const std::vector<Info>& getInfos() const { return _infos; }

    std::string getDumpClassName() const override { return "Debug::TestTowerSituationMenu"; }

private:
    std::vector<Info> _infos;
};

} // namespace Debug
