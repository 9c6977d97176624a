/*
 * Selects the fast swing through the id kAttack4 and plays it once, leaving the rest to the base
 * set-up.
 */
#include "Battle/Action/AttackFastMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackFastMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttack4);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
