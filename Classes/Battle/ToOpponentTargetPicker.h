#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of a command to the opponents.
class ToOpponentTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(ToOpponentTargetPicker)
};
