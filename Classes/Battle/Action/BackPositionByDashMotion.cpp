/*
 * Runs the character home with a looping dash. Set-up leaves the move empty, and play builds it
 * from the place where the layer stands at that moment.
 */
#include "Battle/Action/BackPositionByDashMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/ActionCalculator.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

void BackPositionByDashMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                     engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kBackDash);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
    setActionNodeWithSequence(executor, nullptr);
}

void BackPositionByDashMotion::play(engine::Node* node)
{
    BattleCharacterLayer* layer = BattleMotionSupport::characterLayer(getActionNode());
    if (layer == nullptr) {
        finish();
        return;
    }
    const engine::Vec2 start = layer->getPosition();
    // The default time follows from the horizontal distance alone, with its sign: from x 300 to
    // home at x 100 the calculator gets -200. An "ActionDuration" setting takes precedence.
    const engine::Vec2 end = layer->getDefaultPosition();
    const float duration = BattleMotionSupport::numberSetting(
        getSetupData(), "ActionDuration", ActionCalculator::durationOfCharacterDashByDistance(end.x - start.x));
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kDash));
    // The sequence must be in place before the base play below; its zero-length first move pins
    // the layer to the start.
    setActionNodeWithSequence(
        nullptr, engine::Sequence::create(engine::MoveTo::create(0.0f, start), engine::MoveTo::create(duration, end)));
    BattleCharacterMotion::play(node);
    reverseX();
}
