#pragma once

#include "Battle/BattleTargetPicker.h"

// Buffs: a lowering buff goes to the opponents, any other to the own side; one target is the
// tapped character, else a random one of those not yet carrying the command's effects.
class BuffTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(BuffTargetPicker)

    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
    // Every candidate, in order.
    engine::Array* targetsForAll(CharacterCommand* command, engine::Array* candidates) override;
};
