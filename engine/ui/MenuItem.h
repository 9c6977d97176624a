#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

// A member function that hears a menu item's activation, with the item as its argument.
using SEL_MenuHandler = void (Ref::*)(Ref*);

#define ENGINE_MENU_SELECTOR(selector) static_cast<::engine::SEL_MenuHandler>(&selector)

// One touchable entry of a Menu. The menu selects the item under a finger that goes down (the
// item shows its pressed look), unselects it when the finger leaves, and activates it when the
// finger comes up on it; activation calls the item's callback with the item. A disabled item is
// never selected by touch and ignores activate(). The item's anchor is its middle.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    // An item without callback.
    static MenuItem* create();
    static MenuItem* create(const Callback& callback);
    MenuItem();
    ~MenuItem() override;

    bool init() override;
    virtual bool initWithCallback(const Callback& callback);

    // Calls the callback with this item when the item is enabled. The item (and whatever the
    // callback removes from the tree) stays alive until the call returns.
    virtual void activate();
    // The pressed look on and off; the kinds with images or labels show it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // Replaces the callback (an empty function removes it).
    void setCallback(const Callback& callback) { _callback = callback; }
    // The member-function form: activation calls target->selector(item). The target is not
    // retained; a null target or selector removes the callback.
    void setCallback(Ref* target, SEL_MenuHandler selector);
    bool hasCallback() const { return static_cast<bool>(_callback); }

    // The item's area in its parent's space: the content rectangle placed by position and anchor.
    Rect rect() const;
    // Whether the point, in scene coordinates, lies on the item's content.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    std::string getDumpClassName() const override { return "MenuItem"; }
    // " selected=1" while selected, " enabled=0" while disabled.
    std::string getDumpExtra() const override;

private:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace engine
