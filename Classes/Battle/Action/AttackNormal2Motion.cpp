/*
 * Selects the second swing through the id kAttack2 and plays it once; it differs from its sibling
 * swings only in that id.
 */
#include "Battle/Action/AttackNormal2Motion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackNormal2Motion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttack2);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
