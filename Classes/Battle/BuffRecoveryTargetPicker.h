#pragma once

#include "Battle/BattleTargetPicker.h"

// Removal of effects from the own side; no command type uses it yet.
class BuffRecoveryTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(BuffRecoveryTargetPicker)

    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
};
