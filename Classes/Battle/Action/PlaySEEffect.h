#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// Plays its sound and is gone on the next step; it never holds up an action unless its data says so.
class PlaySEEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(PlaySEEffect)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "PlaySEEffect"; }
};
