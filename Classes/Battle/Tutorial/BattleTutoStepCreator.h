#pragma once

#include "Battle/Step/BattleStepCreator.h"

// The step creator of the tutorial battle: the tutorial's variants for the steps its script
// extends (entry of the units, stage information, AT progress, action, pause and its end, battle
// end, next wave, resurrection), the normal steps for all others.
class BattleTutoStepCreator : public BattleStepCreator {
public:
    ENGINE_CREATE_FUNC(BattleTutoStepCreator)

    BattleStep* create(BStepID id) override;
};
