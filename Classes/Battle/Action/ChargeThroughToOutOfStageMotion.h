#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// A charge through the target and on out of the stage: the executor runs three times the
// distance to the target in "ActionDuration" (0.4 seconds) while its skeleton fades out; "attack3".
class ChargeThroughToOutOfStageMotion : public BattleCharacterMotion {
public:
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
