#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The AT gauge with an icon per character marching toward the action end. This form draws no
// icons; of its work it does only what the battle's rules rely on: the push-back an action gave
// the characters reaches their waits once the action has been shown.
class BattleATLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleATLayer)

    std::string getDumpClassName() const override { return "BattleATLayer"; }

    // The icons of the characters, made once the battle data exists.
    void setupIcons() {}
    // The icons of wave `index` at its start.
    void updateStartBattle(int /*index*/) {}
    // The icons after a unit change.
    void changeBattleUnit() {}
    // The icons for the next wave.
    void updateNextStage() {}
    // The icons of wave `index` when its enemies are set up.
    void updateSetupStage(int /*index*/) {}
    // The icons after a resurrection.
    void setupResurrection() {}
    // For every character on the field (the units and the running wave's enemies) with a pending
    // wait back: added to the restart wait of a character whose AT is stopped by an abnormal
    // effect, else to its wait; then the pending wait back is cleared.
    void setupForAfterPlay();
};
