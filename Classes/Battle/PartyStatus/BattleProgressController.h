#pragma once

#include "engine/scene/Layer.h"

// The stage's auto-battle and fast-play buttons. This form shows no buttons: the states it is
// told are accepted and change nothing.
class BattleProgressController : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleProgressController)

    // Asks the battle to pause (refused while a step change is pending).
    void pauseProgress();
    // The fast-play button's image for a play mode.
    void setupFastPlayButtonState(int /*mode*/) {}
    // The auto-battle button's image for an auto-battle mode.
    void setupFastAutoBattleButtonState(int /*mode*/) {}
};
