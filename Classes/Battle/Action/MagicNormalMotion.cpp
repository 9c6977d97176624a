/*
 * Gives the cast motion its id and files, makes it play once, and leaves all else to the base
 * class.
 */
#include "Battle/Action/MagicNormalMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void MagicNormalMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kMagic);
    setDataFilePath("base.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
}
