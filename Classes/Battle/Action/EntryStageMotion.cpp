/*
 * Gives the executor a one-shot motion from "attack.json" with no movement of its own; play then
 * reaches the character's layer through the action node before the base play runs.
 */
#include "Battle/Action/EntryStageMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

void EntryStageMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kEntry);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    // The null sequence makes the executor the action node only, which is what lets play find its
    // layer.
    setActionNodeWithSequence(executor, nullptr);
}

void EntryStageMotion::play(engine::Node* node)
{
    if (BattleCharacterLayer* layer = BattleMotionSupport::characterLayer(getActionNode())) {
        layer->setHide(true);
    }
    BattleCharacterMotion::play(node);
}
