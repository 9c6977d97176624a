#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of a special command.
class SpecialTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(SpecialTargetPicker)
};
