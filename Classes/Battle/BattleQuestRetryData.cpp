/*
 * Moves a set of integer members between JSON, save data and dictionaries, driven by one table
 * that pairs each key with a member. Saving comes in a full and a fast form under separate names;
 * on loading, the restored full dictionary can be overlaid with the fast one and then handed to
 * setupWithData(). Fields in the stamina range are optional throughout loading: a missing key
 * stays missing, and the member keeps its value.
 */
#include "Battle/BattleQuestRetryData.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

// Order matters: the save and load loops select fields by index ranges, so moving a row changes
// which saves contain it. The keys are also the saved names, so renaming one makes older saves
// read as lacking it.
const BattleQuestRetryData::Field BattleQuestRetryData::kFields[8] = {
    {"retry_can", &BattleQuestRetryData::_openRetryFlag},
    {"retry_on", &BattleQuestRetryData::_useRetryFlag},
    {"retry_recovery_on", &BattleQuestRetryData::_useRecoveryItemFlag},
    {"act_use", &BattleQuestRetryData::_useAct},
    {"act", &BattleQuestRetryData::_act},
    {"act_max", &BattleQuestRetryData::_maxAct},
    {"act_recovery_num", &BattleQuestRetryData::_recoveryItemNum},
    {"need_recovery", &BattleQuestRetryData::_needRecovery},
};

namespace {

// The keys of fields [first, end) of the saved dictionary as Integer objects in the target (0 when
// absent, or left out with onlyPresent).
template <typename Fields>
void copyAsIntegers(const Fields& fields, int first, int end, engine::Dictionary* from, engine::Dictionary* to,
                    bool onlyPresent = false)
{
    for (int i = first; i < end; ++i) {
        const char* key = fields[i].key;
        // Skipping keeps "absent" distinct from a stored 0, which setupWithData() relies on
        // through hasKey().
        if (onlyPresent && (from == nullptr || !from->hasKey(key))) {
            continue;
        }
        to->setObject(engine::Integer::create(DataConverter::toInt(from ? from->objectForKey(key) : nullptr, 0)), key);
    }
}

} // namespace

bool BattleQuestRetryData::init()
{
    return true;
}

SaveData* BattleQuestRetryData::savedFields(const char* name, bool fast)
{
    // Null means there was nothing to save or no SaveData was created, so callers must check the
    // result.
    SaveData* save = hasSaveValues() ? SaveData::create(name) : nullptr;
    if (!save) {
        return nullptr;
    }
    SaveDictionarySink out;
    writeSaveValues(out, fast);
    save->setData(out.root());
    return save;
}

void BattleQuestRetryData::writeSaveValues(SaveValueSink& out, bool fast) const
{
    const int count = fast ? kFastFieldCount : kSetupFieldCount;
    for (int i = 0; i < kStaminaFieldEnd; ++i) {
        // Writes the leading fields up to count plus the stamina range; the fast form differs only
        // in its smaller or equal leading part.
        if (i < count || i >= kStaminaFieldFirst) {
            out.integer(kFields[i].key, this->*kFields[i].member);
        }
    }
}

SaveData* BattleQuestRetryData::saveData()
{
    return savedFields(kSaveName, false);
}

SaveData* BattleQuestRetryData::saveDataFast()
{
    return savedFields(kSaveNameFast, true);
}

engine::Dictionary* BattleQuestRetryData::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* data = engine::Dictionary::create();
    copyAsIntegers(kFields, 0, kSetupFieldCount, saved, data);
    copyAsIntegers(kFields, kStaminaFieldFirst, kStaminaFieldEnd, saved, data, true);
    return data;
}

engine::Dictionary* BattleQuestRetryData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    // A given setup dictionary is changed in place and returned, not copied. Fast values overwrite
    // its leading fields, with 0 where the fast save lacks the key; without a fast save it comes
    // back untouched.
    engine::Dictionary* data = setup ? setup : engine::Dictionary::create();
    if (savedFast) {
        copyAsIntegers(kFields, 0, kFastFieldCount, savedFast, data);
        copyAsIntegers(kFields, kStaminaFieldFirst, kStaminaFieldEnd, savedFast, data, true);
    }
    return data;
}

void BattleQuestRetryData::setupWithJson(KWJSON* json)
{
    if (!json) {
        return;
    }
    // Unlike the dictionary path, this covers the whole table, and an absent key resets its member
    // to 0.
    for (const Field& field : kFields) {
        this->*field.member = json->getIntegerByKey(field.key, 0);
    }
}

void BattleQuestRetryData::setupWithData(engine::Dictionary* data)
{
    if (!data) {
        return;
    }
    for (int i = 0; i < kSetupFieldCount; ++i) {
        this->*kFields[i].member = DataConverter::toInt(data->objectForKey(kFields[i].key), 0);
    }
    for (int i = kStaminaFieldFirst; i < kStaminaFieldEnd; ++i) {
        if (data->hasKey(kFields[i].key)) {
            this->*kFields[i].member = DataConverter::toInt(data->objectForKey(kFields[i].key), 0);
        }
    }
}
