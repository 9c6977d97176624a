/*
 * Brings the character home from beyond the stage's edge with a looping dash. Set-up only reads
 * the time, and play places the layer outside and starts the run.
 */
#include "Battle/Action/BackPositionFromOutOfStageMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveTo.h"

namespace {

// How far beyond the stage's edge the run starts.
constexpr float kOutsideMargin = 100.0f;

} // namespace

void BackPositionFromOutOfStageMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                             engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kBackPosFromOutOfStage);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
    _duration = BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.5f);
    setActionNodeWithSequence(executor, nullptr);
}

void BackPositionFromOutOfStageMotion::play(engine::Node* node)
{
    // The name has to be set before the base play.
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kDash));
    BattleCharacterMotion::play(node);
    BattleCharacterLayer* layer = BattleMotionSupport::characterLayer(getActionNode());
    if (layer == nullptr) {
        return;
    }
    // Units enter from the left, others from the right: with a stage 1000 wide they start at x
    // -100 and 1100. A layer without a character counts as no unit.
    const bool unit = layer->getCharacter() != nullptr && layer->getCharacter()->isUnit();
    const float x = unit ? -kOutsideMargin : getStageSize().width + kOutsideMargin;
    const engine::Vec2 home = layer->getDefaultPosition();
    // Starting at home's height keeps the run horizontal.
    layer->setPosition(engine::Vec2(x, home.y));
    BattleMotionSupport::runReplacingTag(layer, engine::MoveTo::create(_duration, home), getID());
}
