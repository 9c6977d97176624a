#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// The particle file of the data's "Filepath" over the head of the character the data names.
class CharacterTopParticlesEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterTopParticlesEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "CharacterTopParticlesEffect"; }
};
