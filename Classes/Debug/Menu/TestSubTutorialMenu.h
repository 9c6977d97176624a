#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 23, the sub-tutorial test menu.
// (Skeleton interface: its rows are being built.)
class TestSubTutorialMenu : public MenuLayer {
public:
    static constexpr int kPageId = 23;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::TestSubTutorialMenu"; }
};

} // namespace Debug
