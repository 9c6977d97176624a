#pragma once

#include "Core/Scene/KWLayer.h"

namespace engine {
class AnimationManager;
}

// The stage-clear direction. This form plays no timeline and waits for no tap: it ends as soon as
// it is made, reserving the after-battle effect when the stage has one, else the battle's end.
class BattleClearLayerForCCB : public KWLayer {
public:
    static BattleClearLayerForCCB* createFromCcbi();

    virtual engine::AnimationManager* getCcbAnimationManager() const { return nullptr; }
    virtual bool getCompleteFlag() const { return true; }

private:
    ENGINE_CREATE_FUNC(BattleClearLayerForCCB)
};
