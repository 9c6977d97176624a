#pragma once

#include "Battle/Action/JumpToStageCenter.h"

// A jump to the stage centre's x at the target's height (the centre's without a target).
class JumpToStageCenterWithTargetY : public JumpToStageCenter {
public:
    using JumpToStageCenter::setup;
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
