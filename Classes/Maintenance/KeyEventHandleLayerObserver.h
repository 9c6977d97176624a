#pragma once

// A screen that takes the platform's back and menu keys while it is registered with its scene's
// KeyEventHandleLayer. Screens implement it beside their own bases.
class KeyEventHandleLayerObserver {
public:
    static constexpr int KEY_BACK = 1;
    static constexpr int KEY_MENU = 2;

    virtual ~KeyEventHandleLayerObserver() = default;

    // KEY_BACK for the back key, KEY_MENU for the menu key.
    virtual void keyClick(int key) = 0;
};
