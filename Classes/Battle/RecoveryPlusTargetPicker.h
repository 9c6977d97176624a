#pragma once

#include "Battle/RecoveryTargetPicker.h"

// Heals with added effects pick their targets as heals do.
class RecoveryPlusTargetPicker : public RecoveryTargetPicker {
public:
    ENGINE_CREATE_FUNC(RecoveryPlusTargetPicker)
};
