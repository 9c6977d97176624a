#pragma once

#include "Core/Scene/KWLayer.h"

// The loading screen shown while the battle data is set up. This form holds no loading layer: it
// covers the visible area, shows nothing, and its start and finish animations have always ended.
class BattleDataSettingLayer : public KWLayer {
public:
    static constexpr int ACTION_ID_START = 100;
    static constexpr int ACTION_ID_FINISH = 110;

    ENGINE_CREATE_FUNC(BattleDataSettingLayer)

    // Takes the visible size and origin.
    void setupWithJSON();
    // Called by its owners, not scheduled.
    void update(float /*dt*/) override {}
    void playStartAction() {}
    void playFinishAction() {}
    bool isFinishedAction(int /*actionId*/) const { return true; }
};
