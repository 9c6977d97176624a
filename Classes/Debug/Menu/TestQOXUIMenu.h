#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 22, the native UI test menu.
// (Skeleton interface: its rows are being built.)
class TestQOXUIMenu : public MenuLayer {
public:
    static constexpr int kPageId = 22;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::TestQOXUIMenu"; }
};

} // namespace Debug
