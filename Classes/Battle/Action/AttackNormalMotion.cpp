/*
 * Selects the first swing through the id kAttack1 and plays it once, with the id and files set
 * before the base set-up.
 */
#include "Battle/Action/AttackNormalMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackNormalMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttack1);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
