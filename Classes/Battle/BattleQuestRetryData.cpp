#include "Battle/BattleQuestRetryData.h"

#include "Battle/SavedValueTexts.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"

#include "engine/base/Dictionary.h"

bool BattleQuestRetryData::init()
{
    return true;
}

void BattleQuestRetryData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _openRetryFlg = DataConverter::toInt(data->objectForKey("retry_can"), 0);
    _useRetryFlg = DataConverter::toInt(data->objectForKey("retry_on"), 0);
    _useRecoveryItemFlg = DataConverter::toInt(data->objectForKey("retry_recovery_on"), 0);
    _useAct = DataConverter::toInt(data->objectForKey("act_use"), 0);
}

SaveData* BattleQuestRetryData::saveData()
{
    SaveData* save = _openRetryFlg < 1 ? nullptr : SaveData::create("sv_quest_retry.plist");
    if (!save) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    SavedValueTexts::set<int>(data, {{"retry_can", _openRetryFlg},
                                     {"retry_on", _useRetryFlg},
                                     {"retry_recovery_on", _useRecoveryItemFlg},
                                     {"act_use", _useAct}});
    save->setData(data);
    return save;
}

SaveData* BattleQuestRetryData::saveDataFast()
{
    SaveData* save = _openRetryFlg < 1 ? nullptr : SaveData::create("sv_quest_retry_fast.plist");
    if (!save) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    SavedValueTexts::set<int>(
        data, {{"retry_can", _openRetryFlg}, {"retry_on", _useRetryFlg}, {"retry_recovery_on", _useRecoveryItemFlg}});
    save->setData(data);
    return save;
}

engine::Dictionary* BattleQuestRetryData::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* data = engine::Dictionary::create();
    engine::Dictionary* from = saved ? saved : data;
    SavedValueTexts::copyAs<int>(from, data, {"retry_can", "retry_on", "retry_recovery_on", "act_use"}, false);
    return data;
}

engine::Dictionary* BattleQuestRetryData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    engine::Dictionary* data = setup ? setup : engine::Dictionary::create();
    engine::Dictionary* from = savedFast ? savedFast : engine::Dictionary::create();
    SavedValueTexts::copyAs<int>(from, data, {"retry_can", "retry_on", "retry_recovery_on"}, false);
    return data;
}
