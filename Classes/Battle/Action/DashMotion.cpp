/*
 * Puts the dash's id, data file, atlas and looping in place before the base set-up runs with the
 * settings.
 */
#include "Battle/Action/DashMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void DashMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kDash);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
}
