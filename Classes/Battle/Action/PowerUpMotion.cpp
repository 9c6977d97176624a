/*
 * Sets up the looping power-up pose with the same files, loop and half second as PowerDownMotion;
 * the two differ in their ID alone.
 */
#include "Battle/Action/PowerUpMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"

void PowerUpMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kPowerUp);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleMotionSupport::forceDuration(settings, 0.5f);
    BattleCharacterMotion::setup(executor, target, settings);
}
