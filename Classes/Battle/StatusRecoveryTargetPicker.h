#pragma once

#include "Battle/BattleTargetPicker.h"

// Cures: the own side; one target is the tapped ally, else a random one of those carrying an
// effect the command removes.
class StatusRecoveryTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(StatusRecoveryTargetPicker)

    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
};
