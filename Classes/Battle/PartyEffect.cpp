/*
 * Holds the buffs of one party and takes them through their life: added or merged, counted down,
 * marked invalid, removed, saved and restored. Marking and removing are separate steps, so an
 * ended buff stays in the list, and hasBuff still counts it, until removeInvalidBuff runs. List
 * order is kept throughout, and saving writes it out in that order.
 */
#include "Battle/PartyEffect.h"

#include "Battle/BattleBuffEffect.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace Battle {

void PartyEffect::addBuff(BattleBuffEffect* effect)
{
    if (!effect) {
        return;
    }
    for (const auto& held : _buffs) {
        if (held->isSameType(effect) && held->isSameEffectValueType(effect)) {
            // The held object stays in its place and only its parameters change, so pointers to it
            // remain valid; the new effect itself is not stored.
            held->replaceParameters(effect);
            return;
        }
    }
    _buffs.emplace_back(effect);
}

// The pointers are borrowed from the list, which may let go of their objects at the next
// removeInvalidBuff or setup.
std::vector<BattleBuffEffect*> PartyEffect::getContainsedBuff(int buffId) const
{
    std::vector<BattleBuffEffect*> found;
    for (const auto& held : _buffs) {
        if (held->getType()->isSame(buffId)) {
            found.push_back(held.get());
        }
    }
    return found;
}

void PartyEffect::changeToInvalidBuff()
{
    for (const auto& held : _buffs) {
        held->setInvalid();
    }
}

void PartyEffect::changeToInvalidBuff(int buffId)
{
    for (BattleBuffEffect* buff : getContainsedBuff(buffId)) {
        buff->setInvalid();
    }
}

void PartyEffect::removeInvalidBuff()
{
    std::erase_if(_buffs, [](const engine::RefPtr<BattleBuffEffect>& held) { return !held->isEnabled(); });
}

void PartyEffect::updateBuff(float amount)
{
    // Buffs are only marked here, since erasing from the vector would break the loop over it.
    for (const auto& held : _buffs) {
        if (held->getEffectValue() < 1) {
            held->setInvalid();
        }
        // The wait also runs down for a buff just marked for its value, so both ways of ending are
        // checked in one pass.
        held->countDownWait(amount);
        if (!held->isEnabled()) {
            held->setInvalid();
        }
    }
}

engine::Dictionary* PartyEffect::createSaveData() const
{
    SaveDictionarySink out;
    addBuffToSaveData(out);
    return out.root();
}

void PartyEffect::addBuffToSaveData(engine::Dictionary* data) const
{
    if (!data) {
        return;
    }
    SaveDictionarySink out(data);
    addBuffToSaveData(out);
}

void PartyEffect::addBuffToSaveData(SaveValueSink& out) const
{
    out.openArray("buff_effects");
    for (const auto& held : _buffs) {
        out.openDictionary("");
        held->writeSaveValues(out);
        out.close();
    }
    out.close();
}

void PartyEffect::setup(engine::Dictionary* data)
{
    if (!data) {
        return;
    }
    // The old buffs go before the array is looked up, so a dictionary without one leaves the list
    // empty, unlike a null dictionary, which leaves it alone.
    _buffs.clear();
    engine::Array* saved = DataConverter::toArrayObject(data->objectForKey("buff_effects"));
    if (!saved) {
        return;
    }
    // Any effect converts a saved dictionary; the kind of the one used does not matter.
    BattleBuffEffect* converter = BattleBuffEffect::create(StatusEffect::Buff::ATTACK);
    for (engine::Ref* item : *saved) {
        engine::Dictionary* element = DataConverter::toDictionaryObject(item);
        if (!element || !converter) {
            continue;
        }
        // Each saved element is first converted to the form create reads; an element that yields
        // no buff is left out and the rest still load.
        if (BattleBuffEffect* buff = BattleBuffEffect::create(converter->restoredLoadData(element))) {
            _buffs.emplace_back(buff);
        }
    }
}

} // namespace Battle
