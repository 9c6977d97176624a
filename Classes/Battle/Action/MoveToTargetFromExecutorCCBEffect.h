#pragma once

#include "Battle/Action/MoveToTargetCCBEffect.h"

// A character layout effect that flies from the front of the executor to the target; the start
// replaces the data's "PositionXY".
class MoveToTargetFromExecutorCCBEffect : public MoveToTargetCCBEffect {
public:
    ENGINE_CREATE_FUNC(MoveToTargetFromExecutorCCBEffect)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "MoveToTargetFromExecutorCCBEffect"; }
};
