/*
 * Supplies its own id and a lowered end point, then relies on the parent's longer setup for the
 * jump itself.
 */
#include "Battle/Action/JumpToStageCenterWithCharactersY.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void JumpToStageCenterWithCharactersY::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                             engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kJumpToStageCenterWithCharactersY);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    const engine::Vec2 center = getStageCenter();
    // With the centre at (480, 320) the jump ends at (480, 220).
    setup(executor, target, settings, engine::Vec2(center.x, center.y - 100.0f), kDefaultDuration, kDefaultHeight);
}
