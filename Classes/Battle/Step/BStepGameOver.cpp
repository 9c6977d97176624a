/*
 * Closes a lost battle in one frame, in the order clock, result, layer, jingle, and then keeps the
 * stage moving without naming a successor.
 */
#include "Battle/Step/BStepGameOver.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleStageData.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

namespace {

constexpr int kSoundLoseJingle = 1225;

} // namespace

void BStepGameOver::updateFirst(float /*dt*/)
{
    // The watch stops before the result is written, so play time no longer runs on while the
    // result is made.
    if (StopWatch* watch = BattleEndStepSupport::playTimeWatch()) {
        watch->stop();
    }
    BattleEndStepSupport::writeResult(Battle::System::kResultGameOver);
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->setupGameOverLayer();
    }
    BattleStageData* stage = BattleStepContext::stageData();
    // Without stage data the number is 0, which makes playEndJingle take the fallback 1225.
    BattleEndStepSupport::playEndJingle(stage ? stage->getBattleLoseJingleNo() : 0, kSoundLoseJingle);
}

void BStepGameOver::updateRunning(float dt)
{
    BattleStepContext::updateStage(dt);
}
