/*
 * Fills in the id, files and looping flag of the face's idling, then leaves the rest to the base
 * set-up.
 */
#include "Battle/Action/IdlingIconMotion.h"

#include "Battle/Action/BattleIconMotionCreator.h"

void IdlingIconMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(kIconMotionIdling);
    setDataFilePath("icon.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleIconMotion::setup(executor, target, settings);
}
