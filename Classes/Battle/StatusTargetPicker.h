#pragma once

#include "Battle/BattleTargetPicker.h"

// Abnormal statuses: regene goes to the own side, any other status to the opponents. A unit's
// single-target status hits the command's execution count of times.
class StatusTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(StatusTargetPicker)

    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
    // The tapped character every time; otherwise random picks among the candidates above half
    // their HP, or among the rest when none is.
    virtual engine::Array* targetsForAloneUnits(CharacterCommand* command, engine::Array* candidates,
                                                BattleCharacter* character);
    // The tapped character first, then random picks.
    virtual engine::Array* targetsForAloneEnemies(CharacterCommand* command, engine::Array* candidates,
                                                  BattleCharacter* character);
};
