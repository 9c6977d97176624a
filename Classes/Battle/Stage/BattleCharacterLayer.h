#pragma once

#include "engine/scene/Layer.h"

// The view of one battle character on the stage. This form shows nothing: its change to a
// transformed form has finished at once.
class BattleCharacterLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleCharacterLayer)

    void transformed() {}
};
