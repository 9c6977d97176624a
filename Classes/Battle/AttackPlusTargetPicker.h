#pragma once

#include "Battle/AttackTargetPicker.h"

// The targets of an attack plus: those of an attack.
class AttackPlusTargetPicker : public AttackTargetPicker {
public:
    ENGINE_CREATE_FUNC(AttackPlusTargetPicker)
};
