/*
 * Names the second ball's file before the base set-up, which loads it.
 */
#include "Battle/Action/ParticleDamageFireBall2.h"

void ParticleDamageFireBall2::setup(engine::Dictionary* data)
{
    _filepath = "particles/damage_fire_ball_2.plist";
    _duration = 5.0f;
    _waitFinish = false;
    ParticleSystemEffect::setup(data);
}
