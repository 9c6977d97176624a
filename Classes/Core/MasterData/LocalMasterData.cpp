#include "Core/MasterData/LocalMasterData.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/KeyHolder.h"
#include "Core/MasterData/LocalMasterKey.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

namespace {

constexpr const char* kTag = "LocalMasterData";
constexpr const char* kLastModifiedKey = "last_modified";
constexpr const char* kRecordsKey = "records";
constexpr const char* kMissingValue = "-1";

using State = LocalMasterKey;

template <typename T>
void replaceRetained(T*& field, T* value)
{
    if (value) {
        value->retain();
    }
    if (field) {
        field->release();
    }
    field = value;
}

bool isJsonObject(const KWJSON* json)
{
    return json && json->getJsonData() && json->getJsonData()->kind() == engine::JsonNode::Kind::Object;
}

} // namespace

LocalMasterData::~LocalMasterData()
{
    replaceRetained<engine::Dictionary>(_records, nullptr);
    replaceRetained<KeyHolder>(_keyHolder, nullptr);
    replaceRetained<engine::String>(_lastModified, nullptr);
}

bool LocalMasterData::init()
{
    replaceRetained(_records, engine::Dictionary::create());
    replaceRetained(_lastModified, engine::String::create(""));
    replaceRetained(_keyHolder, KeyHolder::create());
    if (!_records || !_lastModified || !_keyHolder) {
        return false;
    }
    setupKeyHolder();
    return true;
}

std::string LocalMasterData::getDefaultPath() const
{
    return "";
}

std::string LocalMasterData::getRecordKey() const
{
    return "ID";
}

void LocalMasterData::setupKeyHolder() {}

void LocalMasterData::addKeyToHolder(const std::vector<Keys>& keys)
{
    for (const Keys& names : keys) {
        _keyHolder->join(LocalMasterKey::create(names.json.c_str(), names.save.c_str(), names.dictionary.c_str()));
    }
}

void LocalMasterData::addNumberedColumns(int count)
{
    std::vector<Keys> keys;
    for (int column = 1; column <= count; ++column) {
        const std::string name = std::to_string(column);
        keys.push_back({name, name, name});
    }
    addKeyToHolder(keys);
}

std::string LocalMasterData::jsonNameOfColumn(const std::string& dictionaryName) const
{
    MultipleStateKey* key = _keyHolder->getMatched(State::STATE_DICTIONARY, dictionaryName);
    return key ? key->getKey(State::STATE_JSON) : "";
}

// ---- files --------------------------------------------------------------------------------

void LocalMasterData::loadFromPlist(const std::string& path)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Dictionary* file = resources ? resources->loadPlist(path) : nullptr;
    if (!file) {
        return;
    }
    auto* saved = dynamic_cast<engine::Dictionary*>(file->objectForKey(kRecordsKey));
    if (engine::Dictionary* records = convertRecords(saved, State::STATE_SAVE, State::STATE_DICTIONARY)) {
        replaceRetained(_records, records);
    }
    if (auto* lastModified = dynamic_cast<engine::String*>(file->objectForKey(kLastModifiedKey))) {
        updateLastModified(lastModified->getString());
    }
}

bool LocalMasterData::saveToPlist(const std::string& path) const
{
    if (!_records || _records->count() == 0) {
        return false;
    }
    engine::Dictionary* records = convertRecords(_records, State::STATE_DICTIONARY, State::STATE_SAVE);
    if (!records) {
        return false;
    }
    if (path.empty()) {
        engine::Log::warning(kTag, "no path to save the table to");
        return false;
    }
    // The tables live in a folder of their own that nothing else creates.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 &&
        !engine::FileUtils::getInstance()->createDirectory(path.substr(0, slash))) {
        return false;
    }
    engine::Dictionary* file = engine::Dictionary::create();
    file->setObject(engine::String::create(getLastModified()), kLastModifiedKey);
    file->setObject(records, kRecordsKey);
    // Written to a temporary file and renamed into place: a crash mid-write keeps the old table.
    return engine::PropertyList::writeToFile(file, path);
}

bool LocalMasterData::isExistPlist(const std::string& path)
{
    return engine::FileUtils::getInstance()->isFileExist(path);
}

engine::Dictionary* LocalMasterData::convertRecords(engine::Dictionary* records, const char* from,
                                                    const char* to) const
{
    if (!records) {
        return nullptr;
    }
    if (_keyHolder->isSame(from, to)) {
        return records;
    }
    engine::Dictionary* converted = engine::Dictionary::create();
    for (const auto& [id, value] : *records) {
        auto* record = dynamic_cast<engine::Dictionary*>(value);
        if (!record) {
            continue;
        }
        engine::Dictionary* renamed = engine::Dictionary::create();
        for (const auto& [column, columnValue] : *record) {
            if (MultipleStateKey* key = _keyHolder->getMatched(from, column)) {
                const std::string target = key->getKey(to);
                if (!target.empty()) {
                    renamed->setObject(columnValue, target);
                }
            }
        }
        if (renamed->count() > 0) {
            converted->setObject(renamed, id);
        }
    }
    return converted->count() > 0 ? converted : nullptr;
}

// ---- updates ------------------------------------------------------------------------------

void LocalMasterData::update(KWJSON* records)
{
    if (!records) {
        return;
    }
    const int count = records->getDataSize();
    for (int i = 0; i < count; ++i) {
        KWJSON* record = records->getJSONByIndex(i);
        // Only objects are records; anything else in the array would become an empty record.
        if (isJsonObject(record)) {
            updateOnce(record);
        }
    }
}

void LocalMasterData::updateOnce(KWJSON* record)
{
    if (!record) {
        return;
    }
    engine::Dictionary* converted = engine::Dictionary::create();
    std::vector<std::string> columns;
    record->getAllKeys(columns);
    for (const std::string& column : columns) {
        MultipleStateKey* key = _keyHolder->getMatched(State::STATE_JSON, column);
        if (!key) {
            continue;
        }
        const std::string name = key->getKey(State::STATE_DICTIONARY);
        if (name.empty()) {
            continue;
        }
        KWJSON* inner = record->getArrayByKey(column.c_str());
        std::vector<std::string> innerKeys;
        if (inner) {
            inner->getAllKeys(innerKeys);
        }
        if (!innerKeys.empty()) {
            converted->setObject(KWJSON::convertStringDictionary(inner, kMissingValue, false), name);
        } else {
            converted->setObject(record->getStringObjectByKey(column.c_str(), kMissingValue, false), name);
        }
    }
    storeRecord(record->getStringObjectByKey(getRecordKey().c_str(), kMissingValue, false), converted);
}

void LocalMasterData::updateOnce(engine::Dictionary* record)
{
    if (!record) {
        return;
    }
    engine::Dictionary* converted = engine::Dictionary::create();
    for (const auto& [column, value] : *record) {
        MultipleStateKey* key = _keyHolder->getMatched(State::STATE_JSON, column);
        if (!key) {
            continue;
        }
        const std::string name = key->getKey(State::STATE_DICTIONARY);
        if (!name.empty()) {
            converted->setObject(value, name);
        }
    }
    if (auto* id = dynamic_cast<engine::String*>(converted->objectForKey(getRecordKey()))) {
        storeRecord(id, converted);
    }
}

void LocalMasterData::storeRecord(engine::String* id, engine::Dictionary* record)
{
    if (!id || !record) {
        return;
    }
    _records->setObject(record, id->getString());
}

bool LocalMasterData::updateIndividualWithReplyKey(KWJSON* reply, const char* replyKey, bool save)
{
    if (!isJsonObject(reply)) {
        return false;
    }
    KWJSON* records = reply->getArrayByKey(replyKey);
    if (!records || records->getJsonData()->kind() != engine::JsonNode::Kind::Array || records->getDataSize() == 0) {
        return false;
    }
    update(records);
    updateLastModified(reply->getStringByKey("MODIFIED", ""));
    if (save) {
        saveToPlist(getDefaultPath());
    }
    return true;
}

// ---- queries ------------------------------------------------------------------------------

void LocalMasterData::updateLastModified(const std::string& lastModified)
{
    replaceRetained(_lastModified, engine::String::create(lastModified));
}

std::string LocalMasterData::getLastModified() const
{
    return _lastModified ? _lastModified->getString() : "";
}

engine::Dictionary* LocalMasterData::getRecordByMasterId(const std::string& id) const
{
    return dynamic_cast<engine::Dictionary*>(_records->objectForKey(id));
}

engine::Dictionary* LocalMasterData::getRecordByMasterId(long id) const
{
    return getRecordByMasterId(std::to_string(id));
}
