/*
 * Gives the pause its ID and path and places it off stage before the base set-up takes the data.
 */
#include "Battle/Action/TimeControlEffect.h"

#include "Battle/Action/ControlEffectPlacement.h"

void TimeControlEffect::setup(engine::Dictionary* data)
{
    _id = 23;
    _filepath = "time_control";
    ControlEffectPlacement::placeOffStage(this);
    BattleLayerEffect::setup(data);
}
