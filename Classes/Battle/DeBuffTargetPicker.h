#pragma once

#include "Battle/BattleTargetPicker.h"

// Dispels: the opponents; one target is the tapped character, else a random one of those carrying
// an effect the command removes.
class DeBuffTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(DeBuffTargetPicker)

    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
};
