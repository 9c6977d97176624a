#include "Battle/PartyData.h"

#include "Core/Save/SaveData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace Battle {

SaveData* PartyData::saveData()
{
    engine::Dictionary* saved = engine::Dictionary::create();
    saved->setObject(engine::Array::create(), "pack");
    SaveData* data = SaveData::create(kSaveName);
    if (data != nullptr) {
        data->setData(saved);
    }
    return data;
}

SaveData* PartyData::saveDataFast()
{
    return saveData();
}

engine::Dictionary* PartyData::restoredLoadData(engine::Dictionary* saved)
{
    return saved;
}

engine::Dictionary* PartyData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    (void)setup;
    return savedFast;
}

} // namespace Battle
