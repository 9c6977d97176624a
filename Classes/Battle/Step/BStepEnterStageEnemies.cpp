/*
 * Brings the enemies onto the stage, holds until their entrance has played out, records it in the
 * stage data and goes on to the talk.
 */
#include "Battle/Step/BStepEnterStageEnemies.h"

#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

constexpr float kFootstepSeconds = 1.0f;

} // namespace

void BStepEnterStageEnemies::updateFirst(float /*dt*/)
{
    BattleStepContext::resetActions();
    if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
        stage->enterStageByEnemies();
        // Zero elapsed time lets the stage take in the entrance without moving its time on.
        stage->update(0.0f);
    }
    if (Battle::System* system = BattleStepContext::system()) {
        system->soundEffectPlayOfStep(kFootstepSeconds);
    }
}

void BStepEnterStageEnemies::updateRunning(float dt)
{
    BattleStepContext::updateStageAndParty(dt);
    // Either condition alone holds the step: with the actions finished, a stage info display that
    // is still playing keeps the talk back.
    if (!BattleStepContext::actionsFinished() || BattleStepContext::stageInfoPlaying()) {
        return;
    }
    if (BattleStageData* data = BattleStepContext::stageData(); data && !data->getEnteredStageByEnemies()) {
        // The flag lets the completion run once for this stage data; when it is already set,
        // completedEnterStageByEnemies is skipped and the talk follows directly.
        data->setEnteredStageByEnemies(true);
        if (BattleStageLayer* stage = BattleStepContext::stageLayer()) {
            stage->completedEnterStageByEnemies();
        }
    }
    setNextStep(BStepID::TALK);
}
