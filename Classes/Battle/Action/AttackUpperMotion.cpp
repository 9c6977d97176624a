/*
 * Selects the upward attack by its id and plays it once; no move is added here to what the base
 * set-up does.
 */
#include "Battle/Action/AttackUpperMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackUpperMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttackUpper);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
