/*
 * Names the first ball's file before the base set-up, which loads it.
 */
#include "Battle/Action/ParticleDamageFireBall1.h"

void ParticleDamageFireBall1::setup(engine::Dictionary* data)
{
    _filepath = "particles/damage_fire_ball_1.plist";
    _duration = 5.0f;
    _waitFinish = false;
    ParticleSystemEffect::setup(data);
}
