#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// Takes its duration (with its sound and movement data) and shows nothing: a pause in an action.
class TimeControlEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(TimeControlEffect)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "TimeControlEffect"; }
};
