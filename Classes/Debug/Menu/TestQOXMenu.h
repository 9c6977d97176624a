#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 21, the native page test menu.
// (Skeleton interface: its rows are being built.)
class TestQOXMenu : public MenuLayer {
public:
    static constexpr int kPageId = 21;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::TestQOXMenu"; }
};

} // namespace Debug
