#pragma once

#include "Battle/BattleTargetPicker.h"

// Heals: the own side; one target is the tapped ally, else the one with the lowest HP percentage.
class RecoveryTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(RecoveryTargetPicker)

    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
};
