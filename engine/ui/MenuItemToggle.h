#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

namespace engine {

// A menu item that stands for one of several states, each drawn by a sub-item of its own (any
// menu item: images, labels...). Exactly one sub-item, the selected one, is shown: it is the
// toggle's only sub-item child, filling the toggle, whose content size is that sub-item's. The
// others are kept (retained) off the tree until they are selected.
//
// Activating an enabled toggle first moves the selection to the next sub-item (after the last one
// comes the first), then calls the toggle's callback, so the callback reads the state just chosen.
// The sub-items' own callbacks are never called. The pressed look and the enabled state are passed
// on: the shown sub-item is selected while the toggle is, and every sub-item takes the toggle's
// enabled state.
class MenuItemToggle : public MenuItem {
public:
    // No sub-item selected.
    static constexpr int NO_SELECTION = -1;

    static MenuItemToggle* create();
    // A toggle of one sub-item, more to be added with addSubItem.
    static MenuItemToggle* create(MenuItem* item);
    // Null entries are skipped, so a list may end with nullptr. The first sub-item is selected.
    static MenuItemToggle* createWithCallback(const Callback& callback, const std::vector<MenuItem*>& items);
    template <typename... Rest>
    static MenuItemToggle* createWithCallback(const Callback& callback, MenuItem* first, Rest... rest)
    {
        return createWithCallback(callback, std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }
    MenuItemToggle() = default;
    ~MenuItemToggle() override;

    bool init() override;
    virtual bool initWithItems(const Callback& callback, const std::vector<MenuItem*>& items);

    // Appends a sub-item; the first one added becomes the selected one. Null, the toggle itself and
    // an item that already has a parent or is already a sub-item are refused with a log line.
    void addSubItem(MenuItem* item);
    // Replaces every sub-item; the first of the new ones is selected (none when the list is empty).
    void setSubItems(const std::vector<MenuItem*>& items);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return _subItems; }

    // Shows the sub-item at the index. An index outside the sub-items changes nothing (with a log
    // line), so a state number from elsewhere can never leave the toggle showing nothing.
    void setSelectedIndex(int index);
    // NO_SELECTION when the toggle has no sub-items.
    int getSelectedIndex() const { return _selectedIndex; }
    // The shown sub-item; null without sub-items.
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getDumpClassName() const override { return "MenuItemToggle"; }
    // The item's own flags, then " selectedIndex=N" and " items=M".
    std::string getDumpExtra() const override;

private:
    // Puts the sub-item at the index on the tree in place of the one shown before.
    void show(int index);

    std::vector<RefPtr<MenuItem>> _subItems;
    int _selectedIndex = NO_SELECTION;
};

} // namespace engine
