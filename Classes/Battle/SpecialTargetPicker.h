#pragma once

#include "Battle/BattleTargetPicker.h"

// Absorptions: a unit hits the tapped enemy or the first one, an enemy a random unit.
class SpecialTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(SpecialTargetPicker)

    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
    virtual engine::Array* targetsForAloneEnemies(CharacterCommand* command, engine::Array* candidates,
                                                  BattleCharacter* character);
};
