#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 16, the test battle menu; its rows are not built yet.
class TestBattleMenu : public MenuLayer {
public:
    static constexpr int kPageId = 16;

    ~TestBattleMenu() override;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    // Debug page 15.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "テスト バトル"; }

    std::string getDumpClassName() const override { return "Debug::TestBattleMenu"; }
};

} // namespace Debug
