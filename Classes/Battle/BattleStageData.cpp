#include "Battle/BattleStageData.h"

#include "Connection/ServerSettings.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace {

constexpr const char* kQuickMarks[] = {"battle_ended", "battle_ended_connected", "setup"};

void setBoolOf(engine::Dictionary* to, engine::Dictionary* from, const char* key)
{
    if (engine::Ref* value = from->objectForKey(key)) {
        to->setObject(engine::Bool::create(DataConverter::toBool(value, false)), key);
    }
}

SaveData* saveDataNamed(const char* name, engine::Dictionary* content)
{
    SaveData* data = SaveData::create(name);
    if (data != nullptr) {
        data->setData(content);
    }
    return data;
}

} // namespace

bool BattleStageData::init()
{
    return true;
}

engine::Dictionary* BattleStageData::savedMarks() const
{
    engine::Dictionary* saved = engine::Dictionary::create();
    saved->setObject(DataConverter::toStringObject(_battleEnded), "battle_ended");
    saved->setObject(DataConverter::toStringObject(_battleEndedConnected), "battle_ended_connected");
    saved->setObject(DataConverter::toStringObject(true), "setup");
    return saved;
}

SaveData* BattleStageData::saveData()
{
    if (_key.empty()) {
        return nullptr;
    }
    engine::Dictionary* saved = savedMarks();
    saved->setObject(DataConverter::toStringObject(_key), "key");
    saved->setObject(DataConverter::toStringObject(_tutorial), "tutorial");
    saved->setObject(DataConverter::toStringObject(getResultURL()), "result_url");
    return saveDataNamed(kSaveName, saved);
}

SaveData* BattleStageData::saveDataFast()
{
    return _key.empty() ? nullptr : saveDataNamed(kSaveNameFast, savedMarks());
}

engine::Dictionary* BattleStageData::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* setup = engine::Dictionary::create();
    if (saved == nullptr) {
        return setup;
    }
    for (const char* key : kQuickMarks) {
        setBoolOf(setup, saved, key);
    }
    setBoolOf(setup, saved, "tutorial");
    for (const char* key : {"key", "result_url"}) {
        if (engine::Ref* value = saved->objectForKey(key)) {
            setup->setObject(value, key);
        }
    }
    return setup;
}

engine::Dictionary* BattleStageData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    if (setup == nullptr) {
        setup = engine::Dictionary::create();
    }
    if (savedFast != nullptr) {
        for (const char* key : kQuickMarks) {
            setBoolOf(setup, savedFast, key);
        }
    }
    return setup;
}

void BattleStageData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _key = DataConverter::toString(data->objectForKey("key"), "");
    _resultUrl = DataConverter::toString(data->objectForKey("result_url"), "");
    _battleEnded = DataConverter::toBool(data->objectForKey("battle_ended"), false);
    _battleEndedConnected = DataConverter::toBool(data->objectForKey("battle_ended_connected"), false);
    _tutorial = DataConverter::toBool(data->objectForKey("tutorial"), false);
    _setup = data->hasKey("setup");
}

std::string BattleStageData::getResultURL() const
{
    if (!_resultUrl.empty() &&
        (_resultUrl.find("http:") != std::string::npos || _resultUrl.find("native:") != std::string::npos)) {
        return _resultUrl;
    }
    return ServerSettings::getGameServerUrl() + kResultPath;
}
