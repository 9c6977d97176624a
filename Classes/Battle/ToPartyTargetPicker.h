#pragma once

#include "Battle/ToOpponentTargetPicker.h"

// The targets of a command to the own party.
class ToPartyTargetPicker : public ToOpponentTargetPicker {
public:
    ENGINE_CREATE_FUNC(ToPartyTargetPicker)
};
