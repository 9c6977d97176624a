#include "Battle/Action/EffectTask.h"

#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"

#include "engine/base/ValueObjects.h"

void EffectTask::setup()
{
    ActionTask::setup();
    ActionTaskProperty* property = getProperty();
    if (engine::Dictionary* data = property->getSomethingData()) {
        data->setObject(engine::Integer::create(property->getExecutorNumber()), "executor_number");
        data->setObject(engine::Integer::create(property->getTargetNumber()), "target_number");
    }
}

void EffectTask::play()
{
    ActionTaskProperty* property = getProperty();
    engine::Node* node = property->getNode("effect");
    BattleLayerEffect* effect = BattleEffectCreator::createEffectByName(property->getName().c_str());
    if (effect == nullptr || node == nullptr) {
        return;
    }
    effect->setup(property->getSomethingData());
    effect->setWaitFinish(property->getWaitFinish());
    effect->execute(node);
    _effect = effect;
}

bool EffectTask::isFinishedAction() const
{
    return !_effect || _effect->isFinished();
}
