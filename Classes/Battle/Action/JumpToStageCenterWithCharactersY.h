#pragma once

#include "Battle/Action/JumpToStageCenter.h"

// A jump to the stage centre's x, 100 points below its centre, where the characters stand.
class JumpToStageCenterWithCharactersY : public JumpToStageCenter {
public:
    using JumpToStageCenter::setup;
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
