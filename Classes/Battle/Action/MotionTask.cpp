/*
 * Plays the motion named by the task's property on the executor's view and keeps that view to find
 * out later whether the motion has ended. When the executor or the motion cannot be had, no view
 * is kept.
 */
#include "Battle/Action/MotionTask.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/base/ValueObjects.h"

void MotionTask::setup()
{
    ActionTask::setup();
    ActionTaskProperty* property = getProperty();
    // The numbers go into the same dictionary that play later hands to the motion as its settings.
    if (engine::Dictionary* data = property->getSomethingData()) {
        data->setObject(engine::Integer::create(property->getExecutorNumber()), "executor_number");
        data->setObject(engine::Integer::create(property->getTargetNumber()), "target_number");
    }
}

void MotionTask::play()
{
    ActionTaskProperty* property = getProperty();
    auto* executor = requireNode<BattleCharacterLayer>("executor", "MotionTask", "executor view");
    if (executor == nullptr) {
        return;
    }
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByName(property->getName());
    if (motion == nullptr) {
        markUnplayable();
        return;
    }
    auto* target = dynamic_cast<BattleCharacterLayer*>(property->getNode("target"));
    // The wait flag goes in before the motion's set-up, which may change it; copying it back
    // afterwards keeps the property in step with the motion.
    motion->setWaitFinish(property->getWaitFinish());
    motion->setup(executor, target, property->getSomethingData());
    property->setWaitFinish(motion->getWaitFinish());
    executor->playMotion(motion);
    _view = executor;
}

bool MotionTask::isFinishedAction() const
{
    // With no view kept, the task counts as finished, so a failed play does not hold up a caller
    // that waits. Otherwise the view's current motion is asked.
    if (!_view || _view->getMotion() == nullptr) {
        return true;
    }
    return _view->getMotion()->isFinished();
}
