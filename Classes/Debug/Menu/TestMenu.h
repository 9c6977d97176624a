#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 15, the test menu: the way to the test scenes and to the test menus below it.
class TestMenu : public RowMenu<TestMenu> {
public:
    static constexpr int kPageId = 15;
    // Where "BACK" leads: the root debug menu.
    static constexpr int kBackPageId = 14;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト"; }

    std::string getDumpClassName() const override { return "Debug::TestMenu"; }
};

} // namespace Debug
