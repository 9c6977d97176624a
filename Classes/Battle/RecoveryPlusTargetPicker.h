#pragma once

#include "Battle/RecoveryTargetPicker.h"

// The targets of a recovery plus: those of a recovery.
class RecoveryPlusTargetPicker : public RecoveryTargetPicker {
public:
    ENGINE_CREATE_FUNC(RecoveryPlusTargetPicker)
};
