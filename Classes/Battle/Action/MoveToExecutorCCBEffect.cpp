/*
 * Aims at the data's executor, or keeps the number already set.
 */
#include "Battle/Action/MoveToExecutorCCBEffect.h"

void MoveToExecutorCCBEffect::setup(engine::Dictionary* data)
{
    setTargetCharacterNumber(numberOr(data, "executor_number", getTargetCharacterNumber()));
    setupWithMotionID(19, data);
}
