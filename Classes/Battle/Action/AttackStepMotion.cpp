/*
 * Selects the stepping attack and calls the BattleCharacterMotion set-up directly, since
 * AttackNormalMotion's own would put its id kAttack1 back.
 */
#include "Battle/Action/AttackStepMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackStepMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttack0);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
