#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"

// The engine's menu with a choice of how a finger works its items:
// - TOUCH_MODE_NORMAL (0): as the engine menu.
// - TOUCH_MODE_SLIDE (1): the finger slides from item to item, each selected while under it;
//   items that were selected before the touch stay selected.
// - TOUCH_MODE_CANCEL_ON_MOVE (2): moving onto another item (or off the item) cancels the press;
//   nothing fires and every item gets back the selection it had before the touch.
// - TOUCH_MODE_FIRE_ON_DOWN (3): the item fires as the finger goes down, never on release.
// Other values work as mode 0.
class KWMenu : public engine::Menu {
public:
    enum TouchMode : int {
        TOUCH_MODE_NORMAL = 0,
        TOUCH_MODE_SLIDE = 1,
        TOUCH_MODE_CANCEL_ON_MOVE = 2,
        TOUCH_MODE_FIRE_ON_DOWN = 3,
    };

    ENGINE_CREATE_FUNC(KWMenu)

    KWMenu() = default;

    // Named apart from Layer::setTouchMode, which picks one-by-one or all-at-once touches.
    void setMenuTouchMode(int mode) { _touchMode = mode; }
    int getMenuTouchMode() const { return _touchMode; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    std::string getDumpClassName() const override { return "KWMenu"; }

private:
    bool wasSelectedAtStart(const engine::MenuItem* item) const;
    // Every item child selected or unselected as it was when the touch began.
    void restoreSelectionAtStart();

    int _touchMode = TOUCH_MODE_NORMAL;
    // The item children that were selected when the touch began.
    engine::RefPtr<engine::Array> _selectedAtStart;
};
