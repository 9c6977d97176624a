#pragma once

class CommandButton;

// Hears the taps of command buttons; what a tap means is the observer's choice (the battle selects
// the command, the menu pages show its details).
class CommandButtonObserver {
public:
    virtual ~CommandButtonObserver() = default;

    // Nothing here.
    virtual void tappedButton(CommandButton* /*button*/) {}
};
