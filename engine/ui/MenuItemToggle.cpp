/*
 * Cycles through a list of retained sub-items, with the one at _selectedIndex attached as a child.
 * The index is NO_SELECTION exactly when the list is empty, and getSelectedItem relies on that to
 * index the list. Changes of selection meet in show, which detaches the old sub-item, attaches the
 * new one and copies its size. Activation advances the index and then leaves the callback to the
 * base class, while press and enabled state are passed on to the sub-items.
 */
#include "engine/ui/MenuItemToggle.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {
constexpr const char* kTag = "MenuItemToggle";
} // namespace

MenuItemToggle* MenuItemToggle::create()
{
    return createWithInit<MenuItemToggle>();
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item)
{
    return createWithCallback(Callback(), std::vector<MenuItem*>{item});
}

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items)
{
    return finishCreate(new (std::nothrow) MenuItemToggle(),
                        [&](MenuItemToggle* toggle) { return toggle->initWithItems(callback, items); });
}

MenuItemToggle::~MenuItemToggle() = default;

bool MenuItemToggle::init()
{
    return initWithItems(Callback(), {});
}

bool MenuItemToggle::initWithItems(const Callback& callback, const std::vector<MenuItem*>& items)
{
    if (!MenuItem::initWithCallback(callback)) {
        return false;
    }
    setSubItems(items);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (item == nullptr || item == this) {
        Log::error(kTag, "a toggle's sub-item must be another menu item");
        return;
    }
    // The parent test finds the sub-item being shown. The others are held off the tree without a
    // parent, so the list has to be searched for them.
    if (item->getParent() != nullptr ||
        std::any_of(_subItems.begin(), _subItems.end(),
                    [item](const RefPtr<MenuItem>& held) { return held.get() == item; })) {
        Log::error(kTag, "a menu item that already has a parent, or is a sub-item already, cannot be added");
        return;
    }
    // A sub-item takes the toggle's enabled state on joining, as setEnabled reaches just those
    // already in the list.
    item->setEnabled(isEnabled());
    _subItems.emplace_back(item);
    // No selection means the list was empty before this call, so the new sub-item is at index 0.
    if (_selectedIndex == NO_SELECTION) {
        show(0);
    }
}

void MenuItemToggle::setSubItems(const std::vector<MenuItem*>& items)
{
    if (MenuItem* shown = getSelectedItem()) {
        shown->unselected();
        // The shown sub-item has to lose its parent here, or addSubItem would refuse it when the
        // new list contains it again.
        removeChild(shown, false);
    }
    // The old sub-items may be among the new ones; they stay alive until they are taken again.
    std::vector<RefPtr<MenuItem>> previous = std::move(_subItems);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Together with
    // the index reset this makes the first sub-item accepted below the selected one.
    _subItems.clear();
    _selectedIndex = NO_SELECTION;
    setContentSize(Size::ZERO);
    for (MenuItem* item : items) {
        if (item != nullptr) {
            addSubItem(item);
        }
    }
}

void MenuItemToggle::setSelectedIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(_subItems.size())) {
        Log::writef(LogLevel::Error, kTag, "no sub-item %d to select (the toggle has %d)", index,
                    static_cast<int>(_subItems.size()));
        return;
    }
    if (index != _selectedIndex) {
        show(index);
    }
}

MenuItem* MenuItemToggle::getSelectedItem() const
{
    return _selectedIndex == NO_SELECTION ? nullptr : _subItems[static_cast<std::size_t>(_selectedIndex)].get();
}

void MenuItemToggle::show(int index)
{
    if (MenuItem* previous = getSelectedItem()) {
        previous->unselected();
        // Other code may have taken the shown sub-item out of the toggle, so it is removed only
        // while it is still a child.
        if (previous->getParent() == this) {
            removeChild(previous, false);
        }
    }
    // The index changes after the old sub-item is dealt with, because getSelectedItem finds that
    // one through the old value.
    _selectedIndex = index;
    MenuItem* item = _subItems[static_cast<std::size_t>(index)].get();
    addChild(item);
    setContentSize(item->getContentSize());
    // Placing a sub-item at its own anchor offset puts its lower-left corner on the toggle's
    // origin: one of 40 x 20 with a middle anchor goes to (20, 10).
    item->setPosition(item->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : item->getAnchorPointInPoints());
    // When the selection changes during a press, the new sub-item takes over the pressed look.
    if (isSelected()) {
        item->selected();
    }
}

void MenuItemToggle::activate()
{
    if (isEnabled() && !_subItems.empty()) {
        // With three sub-items index 2 gives (2 + 1) % 3 = 0, back to the first. A single sub-item
        // gives 0 again, so nothing is shown anew but the callback still runs. The check for an
        // empty list above prevents a division by zero.
        setSelectedIndex((_selectedIndex + 1) % static_cast<int>(_subItems.size()));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (MenuItem* shown = getSelectedItem()) {
        shown->selected();
    }
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* shown = getSelectedItem()) {
        shown->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    // The hidden sub-items are updated too, so whichever is shown next already matches the toggle.
    for (const RefPtr<MenuItem>& item : _subItems) {
        item->setEnabled(enabled);
    }
}

std::string MenuItemToggle::getDumpExtra() const
{
    return MenuItem::getDumpExtra() + " selectedIndex=" + std::to_string(_selectedIndex) +
           " items=" + std::to_string(_subItems.size());
}

} // namespace engine
