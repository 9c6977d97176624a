#pragma once

#include "engine/scene/Layer.h"

// The talk shown before and after a wave. This form shows nothing, so its talk has always ended.
class BattleTalkLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleTalkLayer)

    // The talk before wave `wave` and the one after it.
    static BattleTalkLayer* createStartTalkWithStageIndex(int /*wave*/) { return create(); }
    static BattleTalkLayer* createEndTalkWithStageIndex(int /*wave*/) { return create(); }

    // The frame time the talk steps pass on.
    void update(float /*dt*/) override {}
    bool getEndTalkFlg() const { return true; }
};
