#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 19, the battle result situation menu; its rows are not built yet.
class TestBattleResultSituationMenu : public MenuLayer {
public:
    static constexpr int kPageId = 19;

    ~TestBattleResultSituationMenu() override;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    // Debug page 18.
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "バトル結果 シチュエーション選択"; }

    std::string getDumpClassName() const override { return "Debug::TestBattleResultSituationMenu"; }
};

} // namespace Debug
