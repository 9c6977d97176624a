/*
 * Sets up the looping walk. WalkATMotion repeats these steps under its own ID, so a change here
 * does not reach it.
 */
#include "Battle/Action/WalkMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void WalkMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kWalk);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
}
