#pragma once

#include "Battle/Action/BattleCCBEffect.h"

// A stage-wide layout effect at the stage's origin, mirrored for an enemy executor.
class BattleCCBEffectStage : public BattleCCBEffect {
public:
    ENGINE_CREATE_FUNC(BattleCCBEffectStage)

    void setup(engine::Dictionary* data) override;

    std::string getDumpClassName() const override { return "BattleCCBEffectStage"; }
};
