#pragma once

#include "Core/Scene/KWLayer.h"

namespace engine {
class AnimationManager;
}

// The wave-win direction. This form plays no timeline: its direction has completed as soon as it
// exists.
class BattleStageWinLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(BattleStageWinLayer)

    static BattleStageWinLayer* createFromCcbi() { return create(); }

    // None: no layout timeline plays.
    virtual engine::AnimationManager* getCcbAnimationManager() const { return nullptr; }
    virtual bool getCompletedFlag() const { return true; }
};
