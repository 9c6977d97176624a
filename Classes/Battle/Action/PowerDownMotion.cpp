/*
 * Sets up the looping power-down pose from the shared character files. The half second is written
 * into the caller's own settings, before the base set-up receives them.
 */
#include "Battle/Action/PowerDownMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"

void PowerDownMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kPowerDown);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleMotionSupport::forceDuration(settings, 0.5f);
    BattleCharacterMotion::setup(executor, target, settings);
}
