#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of a recovery.
class RecoveryTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(RecoveryTargetPicker)
};
