#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 15, the test menu.
// (Skeleton interface: its rows are being built.)
class TestMenu : public MenuLayer {
public:
    static constexpr int kPageId = 15;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::TestMenu"; }
};

} // namespace Debug
