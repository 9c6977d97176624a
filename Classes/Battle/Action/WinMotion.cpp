/*
 * Sets up the victory pose from attack.json, not the base.json used by the walk and resurrection
 * motions, and plays it once.
 */
#include "Battle/Action/WinMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void WinMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kWin);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
