#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 20, the tower situation menu; its rows are not built yet.
class TestTowerSituationMenu : public MenuLayer {
public:
    static constexpr int kPageId = 20;

    ~TestTowerSituationMenu() override;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    // Debug page 15.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "シチュエーション選択"; }

    std::string getDumpClassName() const override { return "Debug::TestTowerSituationMenu"; }
};

} // namespace Debug
