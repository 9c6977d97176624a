/*
 * Takes over the plain idling set-up and play, changing the names and tagging the actions.
 */
#include "Battle/Action/IdlingATMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"

void IdlingATMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    IdlingMotion::setup(executor, target, settings);
    // Must follow the parent's set-up, which writes the plain idling id and "attack.json".
    setID(BattleCharacterMotionCreator::kATIdling);
    setDataFilePath("base.json");
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kATIdling));
}

void IdlingATMotion::play(engine::Node* node)
{
    playIdling(node, BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kATJump), true);
}
