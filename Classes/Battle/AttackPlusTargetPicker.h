#pragma once

#include "Battle/AttackTargetPicker.h"

// Attacks with an extra effect pick their targets as attacks do.
class AttackPlusTargetPicker : public AttackTargetPicker {
public:
    ENGINE_CREATE_FUNC(AttackPlusTargetPicker)
};
