/*
 * Sets the fall to play once rather than loop, with id and files in place before the base set-up.
 */
#include "Battle/Action/DeadMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void DeadMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kDead);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
