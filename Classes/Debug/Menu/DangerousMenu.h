#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 34, the dangerous menu.
// (Skeleton interface: its rows are being built.)
class DangerousMenu : public MenuLayer {
public:
    static constexpr int kPageId = 34;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::DangerousMenu"; }
};

} // namespace Debug
