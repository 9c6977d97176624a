/*
 * Fills in the defaults of a sound-only effect before the base set-up, so that the data has the
 * last word.
 */
#include "Battle/Action/PlaySEEffect.h"

#include "Battle/Action/ControlEffectPlacement.h"

void PlaySEEffect::setup(engine::Dictionary* data)
{
    _id = 24;
    _filepath = "play_se";
    _waitFinish = false;
    _duration = 0.0f;
    _finishedRemoveFlag = true;
    ControlEffectPlacement::placeOffStage(this);
    BattleLayerEffect::setup(data);
}
