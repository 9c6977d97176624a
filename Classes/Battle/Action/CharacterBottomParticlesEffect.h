#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// The particle file of the data's "Filepath" under the feet of the character the data names.
class CharacterBottomParticlesEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(CharacterBottomParticlesEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "CharacterBottomParticlesEffect"; }
};
