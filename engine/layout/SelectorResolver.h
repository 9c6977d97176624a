#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace engine {

// What a menu item calls when it is activated; the sender is the item.
using MenuItemHandler = std::function<void(Ref* sender)>;
// What a control calls for the events it was bound for; the sender is the control and the
// second argument the control event that happened (one bit of the control's event mask).
using ControlHandler = std::function<void(Ref* sender, int controlEvent)>;

// Implemented by the objects that handle the buttons of a layout file. The reader asks the
// binding's target (the owner or the document root, found with dynamic_cast) first and the
// reader's own resolver second; the first handler that is not empty is used.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;

    // The handler of a menu item's selector name, or an empty function when the name is unknown.
    virtual MenuItemHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
    // The handler of a control's selector name, or an empty function when the name is unknown.
    virtual ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName) = 0;
};

} // namespace engine
