/*
 * Creates the named effect, runs it on the property's node and reports when it has finished.
 * Set-up must come before play, as it completes the dictionary the effect reads.
 */
#include "Battle/Action/EffectTask.h"

#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

void EffectTask::setup()
{
    ActionTask::setup();
    ActionTaskProperty* property = getProperty();
    engine::Dictionary* data = property->getSomethingData();
    if (data == nullptr) {
        return;
    }
    // An effect that spawns effects of its own hands its numbers down in the data; keep them.
    if (!data->hasKey("executor_number")) {
        data->setObject(engine::Integer::create(property->getExecutorNumber()), "executor_number");
    }
    if (!data->hasKey("target_number")) {
        data->setObject(engine::Integer::create(property->getTargetNumber()), "target_number");
    }
}

void EffectTask::play()
{
    ActionTaskProperty* property = getProperty();
    engine::Node* node = property->getNode("effect");
    BattleLayerEffect* effect =
        node != nullptr ? BattleEffectCreator::createEffectByName(property->getName().c_str()) : nullptr;
    if (effect == nullptr) {
        engine::Log::writef(engine::LogLevel::Error, "EffectTask", "effect \"%s\" cannot play (%s)",
                            property->getName().c_str(), node == nullptr ? "no effect node" : "unknown name");
        markUnplayable();
        return;
    }
    // Given before the effect's own setup, so that this is a default the effect can override; a
    // damage number, for one, sets its waiting to false there.
    effect->setWaitFinish(property->getWaitFinish());
    effect->setup(property->getSomethingData());
    effect->execute(node);
    // Copies the effect's final choice back, so the property agrees with what the effect decided.
    property->setWaitFinish(effect->getWaitFinish());
    // Held by the task, so isFinishedAction can still ask it after it has left its node.
    _effect = effect;
}

bool EffectTask::isFinishedAction() const
{
    return !_effect || _effect->isFinished();
}
