/*
 * Lays the touch modes over the engine's menu, whose handlers still do the basic work.
 * onTouchBegan records which items are selected before the engine's menu sees the touch, and the
 * later handlers use that record to keep or put back those selections. Mode 0 and unknown modes
 * end up in the engine's own handling.
 */
#include "Core/Widget/KWMenu.h"

#include "engine/input/Touch.h"

bool KWMenu::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    _selectedAtStart = engine::Array::create();
    for (engine::Node* child : getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item && item->isSelected()) {
            _selectedAtStart->addObject(item);
        }
    }
    if (!engine::Menu::onTouchBegan(touch, event)) {
        return false;
    }
    if (_touchMode == TOUCH_MODE_FIRE_ON_DOWN && _selectedItem) {
        // The item's callback may tear the menu down.
        engine::RefPtr<KWMenu> keep(this);
        // Held locally because the member is cleared before the callback runs, so lifting the
        // finger finds no item left to fire.
        engine::RefPtr<engine::MenuItem> item = _selectedItem;
        _selectedItem.reset();
        // Unselected first, or the item would keep its pressed look after the finger lifts.
        item->unselected();
        item->activate();
    }
    return true;
}

void KWMenu::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (_touchMode != TOUCH_MODE_SLIDE && _touchMode != TOUCH_MODE_CANCEL_ON_MOVE &&
        _touchMode != TOUCH_MODE_FIRE_ON_DOWN) {
        engine::Menu::onTouchMoved(touch, event);
        return;
    }
    if (_state != State::TRACKING_TOUCH) {
        return;
    }
    engine::MenuItem* current = getItemForTouch(touch);
    if (current == _selectedItem.get()) {
        return;
    }
    // Dropping the item is what cancels the press: moving back onto it does not select it again.
    // In TOUCH_MODE_CANCEL_ON_MOVE the items' look is put back in onTouchEnded.
    if (_touchMode != TOUCH_MODE_SLIDE) {
        _selectedItem.reset();
        return;
    }
    if (_selectedItem && !wasSelectedAtStart(_selectedItem.get())) {
        _selectedItem->unselected();
    }
    // Null while the finger is off the items, so no item is held there.
    _selectedItem = current;
    if (current) {
        current->selected();
    }
}

void KWMenu::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    // An item's callback may release the menu, whose members are still read afterwards.
    engine::RefPtr<KWMenu> keep(this);
    engine::Menu::onTouchEnded(touch, event);
    if (_touchMode == TOUCH_MODE_CANCEL_ON_MOVE && !_selectedItem) {
        restoreSelectionAtStart();
    }
}

bool KWMenu::wasSelectedAtStart(const engine::MenuItem* item) const
{
    return _selectedAtStart && _selectedAtStart->containsObject(item);
}

void KWMenu::restoreSelectionAtStart()
{
    for (engine::Node* child : getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (!item) {
            continue;
        }
        if (wasSelectedAtStart(item)) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}
