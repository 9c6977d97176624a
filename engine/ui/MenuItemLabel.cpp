/*
 * Wraps a label node as the item's child and shows the item's state on it: a press scales the
 * whole item, disabling recolours the label. The scale before the press and the colour before
 * disabling are saved when the state begins and put back when it ends. Calls that change the text
 * or label also renew the item's content size, the area that touch tests use.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/actions/ScaleTo.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <new>

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label)
{
    return create(label, Callback());
}

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback)
{
    return finishCreate(new (std::nothrow) MenuItemLabel(),
                        [&](MenuItemLabel* item) { return item->initWithLabel(label, callback); });
}

bool MenuItemLabel::init()
{
    return initWithLabel(nullptr, Callback());
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback)
{
    if (!MenuItem::initWithCallback(callback)) {
        return false;
    }
    setLabel(label);
    return true;
}

Label* MenuItemLabel::asLabel() const
{
    // The cast gives null both for a missing label and for a node of another kind, so callers need
    // a single check.
    return dynamic_cast<Label*>(_label);
}

void MenuItemLabel::setLabel(Node* label)
{
    // This test must come before the parent check: the current label has this item as its parent
    // and would be refused with an error.
    if (label == _label) {
        return;
    }
    if (label != nullptr && label->getParent() != nullptr) {
        Log::error("MenuItemLabel", "a label that already has a parent cannot be an item's label");
        return;
    }
    if (_label != nullptr) {
        removeChild(_label, true);
    }
    _label = label;
    if (label == nullptr) {
        setContentSize(Size::ZERO);
        return;
    }
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2::ZERO);
    addChild(label);
    // The new label's own colour is saved before the disabled colour goes on, so enabling the item
    // later restores this label's colour and not the old one's.
    _colorBeforeDisabled = label->getColor();
    if (!isEnabled()) {
        label->setColor(_disabledColor);
    }
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text)
{
    Label* label = asLabel();
    if (label == nullptr) {
        Log::error("MenuItemLabel", "setString needs an engine Label as the item's label");
        return;
    }
    label->setString(text);
    setContentSize(label->getContentSize());
}

std::string MenuItemLabel::getString() const
{
    Label* label = asLabel();
    return label != nullptr ? label->getString() : std::string();
}

void MenuItemLabel::setDisabledColor(const Color3B& color)
{
    _disabledColor = color;
    if (!isEnabled() && _label != nullptr) {
        _label->setColor(color);
    }
}

void MenuItemLabel::stopZoom()
{
    stopActionByTag(ZOOM_ACTION_TAG);
    // Without a zoom in progress the scale is left alone; otherwise a stale _originalScale would
    // overwrite a scale set since the last press.
    if (_zoomed) {
        setScale(_originalScale);
        _zoomed = false;
    }
}

void MenuItemLabel::activate()
{
    if (!isEnabled()) {
        return;
    }
    // The zoom ends first so that the callback finds the item at its rest scale. Nothing may touch
    // the item after MenuItem::activate, because the callback may have dropped the last other
    // reference to it.
    stopZoom();
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!isEnabled()) {
        return;
    }
    MenuItem::selected();
    // A press that starts while the last one's zoom still runs swells from the same rest scale.
    if (!_zoomed) {
        // With a rest scale of 1.0 the target is 1.2. If a second press arrived at 1.1 and took
        // that as its base, the target would grow to 1.32.
        _originalScale = getScale();
        _zoomed = true;
    }
    stopActionByTag(ZOOM_ACTION_TAG);
    Action* zoom = ScaleTo::create(ZOOM_DURATION, _originalScale * ZOOM_SCALE);
    zoom->setTag(ZOOM_ACTION_TAG);
    runAction(zoom);
}

void MenuItemLabel::unselected()
{
    if (!isEnabled()) {
        return;
    }
    MenuItem::unselected();
    stopZoom();
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Disabling twice must stop here: the second pass would save the disabled colour as the
    // label's own, and enabling could not bring the real one back.
    if (enabled == isEnabled()) {
        return;
    }
    if (_label != nullptr) {
        if (enabled) {
            _label->setColor(_colorBeforeDisabled);
        } else {
            _colorBeforeDisabled = _label->getColor();
            _label->setColor(_disabledColor);
        }
    }
    MenuItem::setEnabled(enabled);
}

} // namespace engine
