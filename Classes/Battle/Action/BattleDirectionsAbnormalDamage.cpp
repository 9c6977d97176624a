/*
 * Builds the one-direction batch for a status effect that acts on its own bearer, without any
 * command behind it. The character is both executor and target, and the amount goes through the
 * inherited setDamageData as a single part before the batch joins the inherited queue.
 */
#include "Battle/Action/BattleDirectionsAbnormalDamage.h"

#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/StatusEffect.h"
#include "engine/base/ValueObjects.h"

bool BattleDirectionsAbnormalDamage::init()
{
    return BattleDirections::init();
}

void BattleDirectionsAbnormalDamage::createDirections(BattleCharacter* character, int abnormalId, int damage)
{
    if (!character) {
        return;
    }
    // Only the poison id gives an attack with damage; any other id is shown as a recovery, so
    // callers must filter out ids that are neither.
    const bool poison = abnormalId == StatusEffect::Abnormal::POISON;
    DirectionData* direction = DirectionData::create();
    direction->setExecutorNumber(character->getCharacterNumber());
    direction->setTargetNumber(character->getCharacterNumber());
    direction->setCommandId(-1);
    direction->setCommandType(poison ? COMMAND_TYPE_ATTACK : COMMAND_TYPE_RECOVERY);
    direction->setWaitFinish(false);

    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Float::create(0.0f), "Delay");
    data->setObject(engine::Integer::create(BattleActionResultData::TARGET_TYPE_TARGET), "DamageTargetType");
    data->setObject(
        engine::Integer::create(poison ? BattleActionResultData::TYPE_DAMAGE : BattleActionResultData::TYPE_RECOVERY),
        "DamageType");
    // Index 0 because the amount is not split, and never critical. The amount keeps the sign the
    // caller gave it.
    setDamageData(direction, data, 0, damage, false);

    engine::Array* batch = engine::Array::create();
    batch->addObject(direction);
    getDirectionsQueue()->enqueue(batch);
}
