/*
 * Points the motion at base.json rather than the attack data and makes it loop, then runs the
 * shared set-up.
 */
#include "Battle/Action/AlarmATMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void AlarmATMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kATAlarm);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
}
