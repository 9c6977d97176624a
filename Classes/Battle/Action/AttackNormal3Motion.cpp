/*
 * Selects the third swing through the id kAttack3 and plays it once, with the same files and order
 * of calls as its siblings.
 */
#include "Battle/Action/AttackNormal3Motion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackNormal3Motion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttack3);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
