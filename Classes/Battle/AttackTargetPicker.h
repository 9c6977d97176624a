#pragma once

#include "Battle/BattleTargetPicker.h"

// The targets of an attack.
class AttackTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(AttackTargetPicker)
};
