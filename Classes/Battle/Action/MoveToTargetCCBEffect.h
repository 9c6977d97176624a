#pragma once

#include "Battle/Action/MoveToCharacterCCBEffect.h"

// A character layout effect that flies from "PositionXY" to the target's centre.
class MoveToTargetCCBEffect : public MoveToCharacterCCBEffect {
public:
    ENGINE_CREATE_FUNC(MoveToTargetCCBEffect)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "MoveToTargetCCBEffect"; }
};
