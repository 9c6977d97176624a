#pragma once

#include "Battle/ToOpponentTargetPicker.h"

// Effects on the own party, chosen as effects on the opponents are.
class ToPartyTargetPicker : public ToOpponentTargetPicker {
public:
    ENGINE_CREATE_FUNC(ToPartyTargetPicker)

    engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command) override;
};
