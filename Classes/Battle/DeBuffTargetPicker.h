#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of a debuff.
class DeBuffTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(DeBuffTargetPicker)
};
