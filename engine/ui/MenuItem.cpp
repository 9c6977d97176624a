/*
 * Keeps the callback and the enabled and selected flags that the item kinds build on. Creation
 * runs an init that ends in initWithCallback, which sets the flags to enabled and unselected. From
 * then on selected and unselected just record the press, and activate reads the enabled flag and
 * the callback. The two geometry queries work from the content size, one in the parent's space and
 * one in the item's own.
 */
#include "engine/ui/MenuItem.h"

#include <new>

namespace engine {

MenuItem* MenuItem::create()
{
    return createWithInit<MenuItem>();
}

MenuItem* MenuItem::create(const Callback& callback)
{
    return finishCreate(new (std::nothrow) MenuItem(),
                        [&](MenuItem* item) { return item->initWithCallback(callback); });
}

MenuItem::MenuItem() = default;

MenuItem::~MenuItem() = default;

bool MenuItem::init()
{
    return initWithCallback(Callback());
}

bool MenuItem::initWithCallback(const Callback& callback)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate()
{
    if (!_enabled || !_callback) {
        return;
    }
    // The callback may remove the item (or its whole screen); both stay alive until it returns.
    RefPtr<MenuItem> keep(this);
    // A copy is called because the callback may itself call setCallback, which would destroy the
    // function object while it is still running.
    Callback callback = _callback;
    callback(this);
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}

void MenuItem::setCallback(Ref* target, SEL_MenuHandler selector)
{
    if (target == nullptr || selector == nullptr) {
        _callback = nullptr;
        return;
    }
    _callback = [target, selector](Ref* sender) { (target->*selector)(sender); };
}

Rect MenuItem::rect() const
{
    const Size& size = getContentSize();
    // With position (100, 50), size 40 x 20 and a middle anchor, the anchor offset is (20, 10) and
    // the rectangle starts at (80, 40). When the anchor is ignored, the position already is the
    // corner.
    const Vec2 anchor = isIgnoreAnchorPointForPosition() ? Vec2::ZERO : getAnchorPointInPoints();
    return Rect(getPosition().x - anchor.x, getPosition().y - anchor.y, size.width, size.height);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const
{
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

std::string MenuItem::getDumpExtra() const
{
    std::string extra;
    if (_selected) {
        extra += " selected=1";
    }
    if (!_enabled) {
        extra += " enabled=0";
    }
    return extra;
}

} // namespace engine
