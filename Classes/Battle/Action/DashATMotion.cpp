/*
 * Calls BattleCharacterMotion::setup directly after setting its own id, since going through
 * DashMotion::setup would replace that id with kDash.
 */
#include "Battle/Action/DashATMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void DashATMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kATDash);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
}
