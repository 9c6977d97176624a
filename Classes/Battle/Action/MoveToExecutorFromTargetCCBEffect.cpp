/*
 * Stores the start point first, then runs the executor-bound set-up.
 */
#include "Battle/Action/MoveToExecutorFromTargetCCBEffect.h"

void MoveToExecutorFromTargetCCBEffect::setup(engine::Dictionary* data)
{
    startAtCharacterCentre(data, "target_number");
    MoveToExecutorCCBEffect::setup(data);
}
