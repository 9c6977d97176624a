/*
 * Keeps a list of buffs for each side of the battle, ages them and carries them to and from save
 * data. Saving passes through writeSaveValues and writePack into a sink; loading walks the same
 * shape back, from the pack array to each pack's effect. The packs made by the constructor are the
 * whole state, and loading fills them in place instead of adding new ones.
 */
#include "Battle/PartyData.h"

#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace Battle {

// The units' pack has to come first, because referPackByForce falls back to the front of the list.
PartyData::PartyData() : _packs{{FORCE_UNITS, {}}, {FORCE_ENEMIES, {}}}
{
}

PartyData::~PartyData() = default;

SaveData* PartyData::saveData()
{
    SaveData* save = SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    SaveDictionarySink out;
    writeSaveValues(out);
    save->setData(out.root());
    return save;
}

void PartyData::writeSaveValues(SaveValueSink& out) const
{
    // Each open needs its own close in reverse order, or the following values would land inside
    // the wrong container.
    out.openArray("pack");
    for (const Pack& pack : _packs) {
        out.openDictionary("");
        writePack(out, pack);
        out.close();
    }
    out.close();
}

SaveData* PartyData::saveDataFast()
{
    return saveData();
}

engine::Dictionary* PartyData::restoredLoadData(engine::Dictionary* saved)
{
    return saved;
}

engine::Dictionary* PartyData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary*)
{
    return savedFast;
}

engine::Dictionary* PartyData::convertToDictionary(const Pack& pack)
{
    SaveDictionarySink out;
    writePack(out, pack);
    return out.root();
}

void PartyData::writePack(SaveValueSink& out, const Pack& pack)
{
    out.integer("force", static_cast<int>(pack.force));
    out.openDictionary("effect");
    pack.effect.addBuffToSaveData(out);
    out.close();
}

void PartyData::setup(engine::Dictionary* data)
{
    if (!data) {
        return;
    }
    setupPackList(DataConverter::toArrayObject(data->objectForKey("pack")));
}

void PartyData::setupPackList(engine::Array* packs)
{
    if (!packs) {
        return;
    }
    for (engine::Ref* item : *packs) {
        setupPackByForce(DataConverter::toDictionaryObject(item));
    }
}

void PartyData::setupPackByForce(engine::Dictionary* pack)
{
    if (!pack) {
        return;
    }
    // A pack saved without an effect dictionary keeps the buffs it has now; one with it has its
    // buffs replaced.
    engine::Dictionary* effect = DataConverter::toDictionaryObject(pack->objectForKey("effect"));
    if (!effect) {
        return;
    }
    // A missing force reads as 0, which no pack has, so that effect goes to the first pack.
    referPackByForce(DataConverter::toInt(pack->objectForKey("force"), 0)).effect.setup(effect);
}

PartyData::Pack& PartyData::referPackByForce(int force)
{
    for (Pack& pack : _packs) {
        if (pack.force == force) {
            return pack;
        }
    }
    return _packs.front();
}

void PartyData::update(float dt)
{
    for (Pack& pack : _packs) {
        updateEffectStatus(pack.effect, dt);
    }
}

// Ageing comes before removal, so a buff that ends in this step leaves the list in the same step.
// With a dt of 0 no time is taken off, yet used-up buffs are still dropped.
void PartyData::updateEffectStatus(PartyEffect& effect, float dt)
{
    effect.updateBuff(dt);
    effect.removeInvalidBuff();
}

} // namespace Battle
