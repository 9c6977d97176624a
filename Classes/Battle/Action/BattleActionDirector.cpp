#include "Battle/Action/BattleActionDirector.h"

void BattleActionDirector::update(float /*dt*/)
{
    // executeAction() starts nothing yet, so no phase ever runs.
}
