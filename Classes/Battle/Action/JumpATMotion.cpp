/*
 * Skips the parent's set-up and calls the common one directly, because the parent would write its
 * own id and "attack.json".
 */
#include "Battle/Action/JumpATMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void JumpATMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kATJump);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
