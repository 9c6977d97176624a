#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>

namespace Debug {

// Debug page 34, the dangerous menu: tools that act as another player.
class DangerousMenu : public MenuLayer {
public:
    static constexpr int kPageId = 34;
    // Where "BACK" leads: the root debug menu.
    static constexpr int kBackPageId = 14;

    void setupItems() override;
    void chosenItem(const Item& item) override;
    void backToPrevPage() override;
    std::string getPageTitle() const override { return "<!>危険<!>"; }

    // The impersonation tool (scene 45).
    void impersonate();

    std::string getDumpClassName() const override { return "Debug::DangerousMenu"; }
};

} // namespace Debug
