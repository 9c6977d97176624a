/*
 * Sets up the gauge walk by calling BattleCharacterMotion directly; going through
 * WalkMotion::setup would set the ID back to kWalk.
 */
#include "Battle/Action/WalkATMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void WalkATMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kATWalk);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
}
