/*
 * Sets up the revival pose from the shared character files, played once instead of looping; these
 * values go in before the base set-up runs.
 */
#include "Battle/Action/ResurrectionMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void ResurrectionMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kResurrection);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
