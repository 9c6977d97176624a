/*
 * Keeps the stage updating on every call while actions are still running, then puts one
 * character's view in its entered state and requests the battle-start step. Without a stage, it
 * still waits and moves on.
 */
#include "Battle/Tutorial/BStepTutoResurrection.h"

#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

constexpr unsigned int kEnteringView = 7;

} // namespace

void BStepTutoResurrection::updateRunning(float dt)
{
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    if (stage) {
        stage->update(dt);
    }
    if (!BattleStepContext::actionsFinished()) {
        return;
    }
    if (BattleCharacterLayer* view = stage ? stage->getCharacterLayerByNo(kEnteringView) : nullptr) {
        view->setupForEnteredStage();
    }
    setNextStep(BStepID::BATTLE_START);
}
