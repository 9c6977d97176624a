#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 25, the font test menu.
// (Skeleton interface: its rows are being built.)
class TestFontMenu : public MenuLayer {
public:
    static constexpr int kPageId = 25;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::TestFontMenu"; }
};

} // namespace Debug
