#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

// The small skeletal face of a character shown on the status panels and the cut-ins. Its set-up
// reads only the delay of its settings and the executor's character number; it keeps no set-up
// data and moves no node, so playing shows the animation and nothing else.
class BattleIconMotion : public BattleCharacterMotion {
public:
    // The executor is required (without one the character number stays as it is, with a log line).
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
};
