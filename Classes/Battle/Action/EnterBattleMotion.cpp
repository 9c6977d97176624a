/*
 * Prepares an idling character and, on play, has it jump once to its default position. The jump's
 * height and time are read from the settings at play, not at set-up.
 */
#include "Battle/Action/EnterBattleMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/JumpTo.h"

void EnterBattleMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                              engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kEnterBattle);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    setStepCount(1);
    BattleCharacterMotion::setup(executor, target, settings);
    // Play takes its character layer from this action node; if it finds none, the base play runs
    // without a jump.
    setActionNodeWithSequence(executor, nullptr);
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kIdling));
}

void EnterBattleMotion::play(engine::Node* node)
{
    BattleCharacterMotion::play(node);
    const float height = BattleMotionSupport::numberSetting(getSetupData(), "JumpHeight", 40.0f);
    const float duration = BattleMotionSupport::numberSetting(getSetupData(), "ActionDuration", 0.5f);
    BattleCharacterLayer* layer = BattleMotionSupport::characterLayer(getActionNode());
    if (layer == nullptr) {
        return;
    }
    layer->setHide(true);
    // The landing point is the layer's default position, wherever it stands now. Tagging by id
    // lets a repeated entry replace a jump still running.
    BattleMotionSupport::runReplacingTag(
        layer, engine::JumpTo::create(duration, layer->getDefaultPosition(), height, 1), getID());
}
