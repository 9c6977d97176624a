/*
 * Sets the gauge icon's fall to play once, with looping off, before the base set-up takes the
 * settings.
 */
#include "Battle/Action/DeadATMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void DeadATMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kATDead);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
