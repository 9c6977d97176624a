#pragma once

namespace Debug {

class MenuHeader;

// Hears the title bar's "BACK".
class MenuHeaderEventListener {
public:
    virtual ~MenuHeaderEventListener() = default;

    virtual void back(MenuHeader* header) = 0;
};

} // namespace Debug
