#pragma once

#include "Battle/BattleTargetPicker.h"

// Effects on the opponents: one target is the tapped character, else a random one, preferring
// those without any effect (for a command that adds effects), then those without the command's
// effects.
class ToOpponentTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(ToOpponentTargetPicker)

    // The executor's opponents.
    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
    // A uniform pick once the executor's side is known; none before.
    virtual engine::Array* choiceByCharacterType(engine::Array* candidates);
};
