#pragma once

#include "Battle/Action/CharacterBottomCCBEffect.h"

// The strong-attack command's layout under the executor's feet, in the executor's attack
// attribute, with that attribute's sound.
class CommandStrongAttackEffect : public CharacterBottomCCBEffect {
public:
    ENGINE_CREATE_FUNC(CommandStrongAttackEffect)

    // Writes "Filepath", "SEMappingNo" and "SEDelay" into the data it is given.
    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "CommandStrongAttackEffect"; }
};
