#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 25, the font test menu: the bitmap-font checker and the font list.
class TestFontMenu : public RowMenu<TestFontMenu> {
public:
    static constexpr int kPageId = 25;
    // Where "BACK" leads: the test menu.
    static constexpr int kBackPageId = 15;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "テスト Font"; }

    // The font list goes over the debug scene, which stays underneath (the list has no way back).
    void fontList();

    std::string getDumpClassName() const override { return "Debug::TestFontMenu"; }
};

} // namespace Debug
