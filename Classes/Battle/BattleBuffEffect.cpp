/*
 * Makes buff effects from a kind, an id or saved data, and finds the held buff that matches
 * another in kind and sign. The three create routes end in the one that takes a kind. The list
 * makers build on createInstanceList, whose value gives the sign of the templates.
 */
#include "Battle/BattleBuffEffect.h"

#include "engine/base/Array.h"

#include <new>

BattleBuffEffect* BattleBuffEffect::create(StatusEffect::Buff* kind)
{
    return createOfKind(new (std::nothrow) BattleBuffEffect(), kind);
}

BattleBuffEffect* BattleBuffEffect::create(int buffId)
{
    StatusEffect::Buff* kind = StatusEffect::Buff::newById(buffId);
    return kind ? create(kind) : nullptr;
}

BattleBuffEffect* BattleBuffEffect::create(engine::Dictionary* data)
{
    return data ? restored(create(typeIdOf(data)), data) : nullptr;
}

engine::Array* BattleBuffEffect::createInstanceList(int value)
{
    engine::Array* list = engine::Array::create();
    for (int id : StatusEffect::Buff::getIDList()) {
        BattleBuffEffect* effect = create(id);
        if (effect) {
            effect->setEffectValue(value);
            list->addObject(effect);
        }
    }
    return list;
}

engine::Array* BattleBuffEffect::createInstanceUpOnly()
{
    return createInstanceList(1);
}

engine::Array* BattleBuffEffect::createInstanceDownOnly()
{
    return createInstanceList(-1);
}

engine::Array* BattleBuffEffect::createInstanceAll()
{
    // Six ids give twelve templates, the plus ones first.
    engine::Array* list = createInstanceUpOnly();
    list->addObjectsFromArray(createInstanceDownOnly());
    return list;
}

bool BattleBuffEffect::init(StatusEffect::Type* kind)
{
    return initOfFamily<StatusEffect::Buff>(kind);
}

bool BattleBuffEffect::init(StatusEffect::Buff* kind)
{
    return BattleStatusEffect::init(kind);
}

StatusEffect::Buff* BattleBuffEffect::getType() const
{
    // The unchecked cast relies on both init forms taking buff kinds only.
    return static_cast<StatusEffect::Buff*>(BattleStatusEffect::getType());
}

BattleBuffEffect* BattleBuffEffect::extractSameValueTypeEffect(const engine::Array* effects) const
{
    if (!effects) {
        return nullptr;
    }
    for (engine::Ref* item : *effects) {
        auto* effect = dynamic_cast<BattleBuffEffect*>(item);
        // The cast gives null for an item of another family, and isSameType is the call that meets
        // it, so the order of the two tests matters.
        if (isSameType(effect) && isSameEffectValueType(effect)) {
            return effect;
        }
    }
    return nullptr;
}
