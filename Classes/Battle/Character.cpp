#include "Battle/Character.h"

#include "Battle/StatusEffect.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/Dictionary.h"

#include <algorithm>

bool Character::init()
{
    return true;
}

void Character::setupWithData(engine::Dictionary* data)
{
    engine::Dictionary* record = data ? data : engine::Dictionary::create();
    _attack = validationAttack(DataConverter::toInt(record->objectForKey("atk"), 0));
    _defense = validationDefense(DataConverter::toInt(record->objectForKey("def"), 0));
    _recovery = validationRecovery(DataConverter::toInt(record->objectForKey("re"), 0));
    _agility = validationAgility(DataConverter::toFloat(record->objectForKey("spd"), 0.0f));
    // A debuff parameter the dictionary does not name keeps its value.
    const std::pair<const char*, int*> values[] = {
        {"dv_atk", &_debuffValueAttack},
        {"dv_def", &_debuffValueDefense},
        {"dv_re", &_debuffValueRecovery},
        {"dv_spd", &_debuffValueSpeed},
    };
    for (const auto& [key, member] : values) {
        if (record->hasKey(key)) {
            *member = DataConverter::toInt(record->objectForKey(key), 0);
        }
    }
    const std::pair<const char*, float*> waits[] = {
        {"dw_atk", &_debuffWaitAttack},
        {"dw_def", &_debuffWaitDefense},
        {"dw_re", &_debuffWaitRecovery},
        {"dw_spd", &_debuffWaitSpeed},
    };
    for (const auto& [key, member] : waits) {
        if (record->hasKey(key)) {
            *member = DataConverter::toFloat(record->objectForKey(key), 0.0f);
        }
    }
}

float Character::getDeBuffWaitByType(int buffId) const
{
    switch (buffId) {
    case StatusEffect::Buff::ATTACK:
        return getDebuffWaitAttack();
    case StatusEffect::Buff::DEFENSE:
        return getDebuffWaitDefense();
    case StatusEffect::Buff::RECOVERY:
        return getDebuffWaitRecovery();
    case StatusEffect::Buff::SPEED:
        return getDebuffWaitSpeed();
    default:
        return 0.0f;
    }
}

int Character::getDeBuffValueByType(int buffId) const
{
    switch (buffId) {
    case StatusEffect::Buff::ATTACK:
        return getDebuffValueAttack();
    case StatusEffect::Buff::DEFENSE:
        return getDebuffValueDefense();
    case StatusEffect::Buff::RECOVERY:
        return getDebuffValueRecovery();
    case StatusEffect::Buff::SPEED:
        return getDebuffValueSpeed();
    default:
        return 0;
    }
}

int Character::validationAttack(int value)
{
    return std::clamp(value, 1, 9999);
}

int Character::validationDefense(int value)
{
    return std::clamp(value, 1, 9999);
}

int Character::validationRecovery(int value)
{
    return std::clamp(value, 1, 9999);
}

float Character::validationAgility(float value)
{
    return std::clamp(value, -9999.0f, 140.0f);
}
