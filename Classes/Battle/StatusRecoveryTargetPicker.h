#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of a status recovery.
class StatusRecoveryTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(StatusRecoveryTargetPicker)
};
