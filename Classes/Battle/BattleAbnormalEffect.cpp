/*
 * Builds abnormal-status effects from a kind, an id or saved data, with each route ending in the
 * create that takes a kind. The init overloads keep other kinds of status out, which getType
 * relies on.
 */
#include "Battle/BattleAbnormalEffect.h"

#include "engine/base/Array.h"

#include <new>

BattleAbnormalEffect* BattleAbnormalEffect::create(StatusEffect::Abnormal* kind)
{
    return createOfKind(new (std::nothrow) BattleAbnormalEffect(), kind);
}

BattleAbnormalEffect* BattleAbnormalEffect::create(int abnormalId)
{
    StatusEffect::Abnormal* kind = StatusEffect::Abnormal::newById(abnormalId);
    return kind ? create(kind) : nullptr;
}

BattleAbnormalEffect* BattleAbnormalEffect::create(engine::Dictionary* data)
{
    // With an unknown id the inner create gives null, and that null is what restored receives.
    return data ? restored(create(typeIdOf(data)), data) : nullptr;
}

engine::Array* BattleAbnormalEffect::createInstanceAll()
{
    engine::Array* list = engine::Array::create();
    for (int id : StatusEffect::Abnormal::getIDList()) {
        list->addObject(create(id));
    }
    return list;
}

bool BattleAbnormalEffect::init(StatusEffect::Type* kind)
{
    return initOfFamily<StatusEffect::Abnormal>(kind);
}

bool BattleAbnormalEffect::init(StatusEffect::Abnormal* kind)
{
    return BattleStatusEffect::init(kind);
}

StatusEffect::Abnormal* BattleAbnormalEffect::getType() const
{
    // The unchecked cast holds because both init overloads admit only an abnormal kind.
    return static_cast<StatusEffect::Abnormal*>(BattleStatusEffect::getType());
}
