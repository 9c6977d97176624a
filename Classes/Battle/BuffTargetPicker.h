#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of a buff.
class BuffTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(BuffTargetPicker)
};
