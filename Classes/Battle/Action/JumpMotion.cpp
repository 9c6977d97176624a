/*
 * Sets up a single pass of the jump from "attack.json" and adds no movement, leaving the rest to
 * the common set-up.
 */
#include "Battle/Action/JumpMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void JumpMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJump);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
