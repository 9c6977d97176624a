#include "Battle/Step/BStepContinue.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Step/BattleEndStepSupport.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Timer/StopWatch.h"

namespace {

constexpr int kSoundContinue = 1219;

} // namespace

void BStepContinue::updateFirst(float /*dt*/)
{
    if (StopWatch* watch = BattleEndStepSupport::playTimeWatch()) {
        watch->pause();
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->soundEffectPlayWithDelayAndMappingNo(0.0f, kSoundContinue);
    }
    BattleEndStepSupport::keepScreen(false);
    // The dialog reserves the game over when the player gives up and the resurrection when the
    // continue went through.
    if (BattleLayer* layer = BattleStepContext::battleLayer()) {
        layer->displayContinueLayer();
    }
}

void BStepContinue::updateRunning(float dt)
{
    BattleStepContext::updateStage(dt);
}
