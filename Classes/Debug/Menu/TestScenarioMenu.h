#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 24, the scenario test menu.
// (Skeleton interface: its rows are being built.)
class TestScenarioMenu : public MenuLayer {
public:
    static constexpr int kPageId = 24;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::TestScenarioMenu"; }
};

} // namespace Debug
