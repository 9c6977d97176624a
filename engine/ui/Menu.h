#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

namespace engine {

class Event;
class Touch;

// A layer whose menu-item children answer touches. It takes touches through the layer's own
// one-by-one listener (scene-graph priority, swallowing on; setSwallowsTouches and
// setTouchEnabled switch them): a finger that goes down on an enabled, visible item is claimed
// and selects that item; sliding off unselects it and sliding onto another item selects that one;
// lifting the finger unselects the item under it and activates it. A touch that starts on no item
// is not claimed, so it reaches what lies below. A hidden menu, a menu under a hidden ancestor and
// a disabled menu claim nothing. Children that are not menu items are allowed and ignored by touch.
//
// Like a layer it fills the visible area; it starts with its origin (the point items are placed
// around by the align... calls) at the centre of the visible area.
class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static constexpr float DEFAULT_PADDING = 5.0f;

    static Menu* create();
    // Null entries are skipped, so a list may end with nullptr.
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    template <typename... Rest> static Menu* create(MenuItem* first, Rest... rest)
    {
        return createWithArray(std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }
    Menu() = default;
    ~Menu() override;

    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touch (its items keep their own enabled state).
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The topmost enabled, visible item child under the point (scene coordinates), or null.
    MenuItem* getItemAt(const Vec2& worldPoint) const;
    MenuItem* getItemForTouch(const Touch* touch) const;
    // The item the current (or last) touch selected; null when the touch started on no item.
    MenuItem* getSelectedItem() const { return _selectedItem.get(); }
    State getState() const { return _state; }

    // Placing the children around the menu's origin, keeping their bounding boxes apart by the
    // padding: one column from the top down, or one row from left to right, centred on the origin.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);
    // Rows from the top down holding the given numbers of children, in child order; each row is
    // centred horizontally, a row is as high as its highest child, and the block of rows is
    // centred on the origin. Counts must be above 0 (otherwise nothing moves, with a log line);
    // children beyond the counts keep their places (with a log line).
    void alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding = DEFAULT_PADDING);
    // The same turned a quarter: columns from left to right holding the given numbers of children,
    // each filled from the top down.
    void alignItemsInRows(const std::vector<int>& itemsPerColumn, float padding = DEFAULT_PADDING);

    std::string getDumpClassName() const override { return "Menu"; }
    // " enabled=0" while disabled.
    std::string getDumpExtra() const override;

protected:
    // Kept after the touch ends, so a subclass can tell which item the last touch ended on.
    RefPtr<MenuItem> _selectedItem;
    State _state = State::WAITING;

private:
    bool hasHiddenAncestor() const;
    // Places rows (or, with `columns`, columns) of children; false when the counts are refused.
    bool alignInLines(const std::vector<int>& counts, float padding, bool columns);

    bool _enabled = true;
};

} // namespace engine
