#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 17, the battle situation menu; its rows are not built yet.
class TestBattleSituationMenu : public MenuLayer {
public:
    static constexpr int kPageId = 17;

    ~TestBattleSituationMenu() override;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    // Debug page 16.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "シチュエーション選択"; }

    std::string getDumpClassName() const override { return "Debug::TestBattleSituationMenu"; }
};

} // namespace Debug
