#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 28, the resource menu.
// (Skeleton interface: its rows are being built.)
class ResourceMenu : public MenuLayer {
public:
    static constexpr int kPageId = 28;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::ResourceMenu"; }
};

} // namespace Debug
