#pragma once

#include "engine/scene/Layer.h"

// The talk shown before and after a wave. This form shows nothing, so its talk has always ended.
class BattleTalkLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleTalkLayer)

    bool getEndTalkFlg() const { return true; }
};
