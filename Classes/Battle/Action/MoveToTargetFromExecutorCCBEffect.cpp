/*
 * Stores the start point first, then runs the target-bound set-up.
 */
#include "Battle/Action/MoveToTargetFromExecutorCCBEffect.h"

void MoveToTargetFromExecutorCCBEffect::setup(engine::Dictionary* data)
{
    startAtCharacterCentre(data, "executor_number");
    MoveToTargetCCBEffect::setup(data);
}
