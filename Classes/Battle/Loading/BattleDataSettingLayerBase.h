#pragma once

#include "engine/scene/Layer.h"

// A loading screen shown while the battle data is set up: it plays a start and a finish
// animation, which the battle start waits on, and follows the set-up's progress.
class BattleDataSettingLayerBase : public engine::Layer {
public:
    virtual void playStartAction() = 0;
    virtual void playFinishAction() = 0;
    // Whether the animation of that id (BattleDataSettingLayer::ACTION_ID_START or
    // ACTION_ID_FINISH) has finished.
    virtual bool isFinishedAction(int actionId) = 0;
    virtual void updateLayer(float seconds) = 0;
};
