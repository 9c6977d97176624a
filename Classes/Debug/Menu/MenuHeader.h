#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

namespace Debug {

class MenuHeaderEventListener;

// The title bar of the debug menus and screens, with its "BACK" button.
// (Skeleton interface: the bar itself is being built.)
class MenuHeader : public engine::Node {
public:
    // Null when init fails.
    static MenuHeader* create(const engine::Rect& rect, const std::string& title);

    MenuHeader() = default;
    ~MenuHeader() override;

    virtual bool init(const engine::Rect& rect, const std::string& title);
    // Calls the listener's back with the bar; nothing without one.
    virtual void actionOfButton(engine::Ref* sender);

    MenuHeaderEventListener* getListener() const { return _listener; }
    // Not retained.
    void setListener(MenuHeaderEventListener* listener) { _listener = listener; }

    std::string getDumpClassName() const override { return "Debug::MenuHeader"; }

private:
    MenuHeaderEventListener* _listener = nullptr;
};

} // namespace Debug
