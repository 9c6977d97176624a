#pragma once

#include "Battle/Action/MoveToExecutorCCBEffect.h"

// A character layout effect that flies from the front of the target back to the executor; the
// start replaces the data's "PositionXY".
class MoveToExecutorFromTargetCCBEffect : public MoveToExecutorCCBEffect {
public:
    ENGINE_CREATE_FUNC(MoveToExecutorFromTargetCCBEffect)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "MoveToExecutorFromTargetCCBEffect"; }
};
