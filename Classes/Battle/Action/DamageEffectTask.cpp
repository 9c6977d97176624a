#include "Battle/Action/DamageEffectTask.h"

#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/ValueObjects.h"

void DamageEffectTask::setup()
{
    ActionTask::setup();
    ActionTaskProperty* property = getProperty();
    engine::Dictionary* data = property->getSomethingData();
    if (data == nullptr) {
        return;
    }
    if (engine::Ref* critical = data->objectForKey("IsCritical")) {
        data->setObject(critical, "is_critical");
    }
    if (engine::Ref* value = data->objectForKey("DamageValue")) {
        data->setObject(value, "damage_value");
    }
    data->setObject(engine::Integer::create(property->getTargetNumber()), "damage_target_no");
    data->setObject(engine::Integer::create(property->getExecutorNumber()), "executor_number");
    data->setObject(engine::Integer::create(property->getCommandId()), "command_id");
    data->setObject(engine::Integer::create(property->getCommandType()), "type");
}

void DamageEffectTask::play()
{
    ActionTaskProperty* property = getProperty();
    auto* target = requireNode<BattleCharacterLayer>("target", "DamageEffectTask", "target view");
    if (target == nullptr) {
        return;
    }
    engine::Dictionary* data = property->getSomethingData();
    target->playDamageEffect(data, property->getNode("effect"));
    if (data == nullptr || DataConverter::toInt(data->objectForKey("hit_count_up"), 0) <= 0) {
        return;
    }
    if (auto* stage = dynamic_cast<BattleStageLayer*>(property->getNode("stage"))) {
        stage->playComboCountsEffect(property->getTargetNumber());
    }
}
