#pragma once

#include "Battle/Action/MoveToCharacterCCBEffect.h"

// A character layout effect that flies from "PositionXY" to the executor's centre.
class MoveToExecutorCCBEffect : public MoveToCharacterCCBEffect {
public:
    ENGINE_CREATE_FUNC(MoveToExecutorCCBEffect)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "MoveToExecutorCCBEffect"; }
};
