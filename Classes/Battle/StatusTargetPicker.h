#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of an abnormal status command.
class StatusTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(StatusTargetPicker)
};
