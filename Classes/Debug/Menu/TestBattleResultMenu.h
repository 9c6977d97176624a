#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 18, the test battle result menu; its rows are not built yet.
class TestBattleResultMenu : public MenuLayer {
public:
    static constexpr int kPageId = 18;

    ~TestBattleResultMenu() override;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    // Debug page 15.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "テスト バトル結果"; }

    std::string getDumpClassName() const override { return "Debug::TestBattleResultMenu"; }
};

} // namespace Debug
