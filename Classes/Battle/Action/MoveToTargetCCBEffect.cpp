/*
 * Aims at the data's target, or keeps the number already set.
 */
#include "Battle/Action/MoveToTargetCCBEffect.h"

void MoveToTargetCCBEffect::setup(engine::Dictionary* data)
{
    setTargetCharacterNumber(numberOr(data, "target_number", getTargetCharacterNumber()));
    setupWithMotionID(17, data);
}
