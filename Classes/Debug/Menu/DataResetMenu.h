#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 33, the data reset menu.
// (Skeleton interface: its rows are being built.)
class DataResetMenu : public MenuLayer {
public:
    static constexpr int kPageId = 33;

    void setupItems() override;
    void chosenItem(const Item& item) override;

    std::string getDumpClassName() const override { return "Debug::DataResetMenu"; }
};

} // namespace Debug
