#pragma once

#include "Debug/Menu/RowMenu.h"

#include <span>
#include <string>

namespace Debug {

// Debug page 34, the dangerous menu: tools that act as another player.
class DangerousMenu : public RowMenu<DangerousMenu> {
public:
    static constexpr int kPageId = 34;
    // Where "BACK" leads: the root debug menu.
    static constexpr int kBackPageId = 14;

    static std::span<const Row> rows();
    std::string getPageTitle() const override { return "<!>危険<!>"; }

    // The impersonation tool (scene 45).
    void impersonate();

    std::string getDumpClassName() const override { return "Debug::DangerousMenu"; }
};

} // namespace Debug
