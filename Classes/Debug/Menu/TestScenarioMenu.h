#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 24, the scenario test menu: the story picker and the character check.
class TestScenarioMenu : public RowMenu<TestScenarioMenu> {
public:
    static constexpr int kPageId = 24;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;
    // The character check page, which takes the busy indicator down once it is laid out.
    static constexpr int kCharacterCheckPageId = 27;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト シナリオ"; }

    // The character check loads every character before it can show one: the busy indicator goes
    // up first, so the wait shows.
    void characterCheck();

    std::string getDumpClassName() const override { return "Debug::TestScenarioMenu"; }
};

} // namespace Debug
