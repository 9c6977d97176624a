/*
 * Selects the combo by its id and plays it once; the executor, target and settings go unchanged to
 * the base set-up.
 */
#include "Battle/Action/AttackComboMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AttackComboMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttackCombo);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
