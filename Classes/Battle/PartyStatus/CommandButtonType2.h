#pragma once

#include "Battle/PartyStatus/CommandButton.h"

// A command button with a short selecting glow of its own, shown whenever it is asked for.
class CommandButtonType2 : public CommandButton {
public:
    ENGINE_CREATE_FUNC(CommandButtonType2)

    bool init() override { return CommandButton::init(); }
    void playSelectingEffect() override;
};
