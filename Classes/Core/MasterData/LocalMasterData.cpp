#include "Core/MasterData/LocalMasterData.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/KeyHolder.h"
#include "Core/MasterData/LocalMasterKey.h"
#include "Core/MasterData/LocalMasterPackedRecord.h"
#include "Core/MasterData/ShortText.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

#include <algorithm>
#include <cstdint>
#include <limits>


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

// What the converter makes of an object or array without keyed members.
bool isKeyless(engine::Ref* value)
{
    auto* inner = dynamic_cast<engine::Dictionary*>(value);
    return inner && inner->count() == 0;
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
    unpackAll();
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
    const KeyHolder::Renaming renaming = _keyHolder->getRenaming(from, to);
    engine::Dictionary* converted = engine::Dictionary::create();
    for (const auto& [id, value] : *records) {
        auto* record = dynamic_cast<engine::Dictionary*>(value);
        if (!record) {
            continue;
        }
        engine::Dictionary* renamed = engine::Dictionary::create();
        for (const auto& [column, columnValue] : *record) {
            auto target = renaming.find(column);
            if (target != renaming.end() && !target->second.empty()) {
                renamed->setObject(columnValue, target->second);
            }
        }
        if (renamed->count() > 0) {
            converted->setObject(renamed, id);
        }
    }
    return converted->count() > 0 ? converted : nullptr;
}

// ---- updates ------------------------------------------------------------------------------

// The columns of a reply's records, in order, with each one's name in memory. The records of one
// reply nearly always share their columns and order, so a record whose names match the last
// layout byte for byte is stored without a look-up of any of its names.
struct LocalMasterData::ColumnLayout {
    struct Column {
        std::string_view name;
        // Null for a column the table does not keep.
        const std::string* target = nullptr;
    };
    std::vector<Column> columns;
    // The in-memory names of the kept columns, in order, shared by the records packed with them.
    LocalMasterPackedRecord::Names keptNames;
    // The column a look-up of the record key finds, or -1.
    int idColumn = -1;
    bool learnt = false;

    // Whether every column of the record is a text under the layout's name in the layout's place.
    // On the way the kept texts are gathered into `texts` (their ends into `ends`) and the id's
    // text into `id`, so a record is walked once.
    bool matches(const engine::JsonNode* record)
    {
        if (!learnt || record->size() != static_cast<int>(columns.size())) {
            return false;
        }
        ends.clear();
        std::size_t used = 0;
        id = kMissingValue;
        const Column* column = columns.data();
        int position = 0;
        for (const engine::JsonNode* item = record->child(); item; item = item->next(), ++column, ++position) {
            if (item->kind() != engine::JsonNode::Kind::String || !short_text::equal(item->name(), column->name)) {
                return false;
            }
            const std::string_view text = item->text();
            if (position == idColumn) {
                id = text;
            }
            if (!column->target) {
                continue;
            }
            if (texts.size() < used + text.size()) {
                texts.resize(std::max(texts.size() * 2, used + text.size()));
            }
            short_text::copy(texts.data() + used, text);
            used += text.size();
            ends.push_back(static_cast<std::uint32_t>(used));
        }
        return used <= std::numeric_limits<std::uint32_t>::max();
    }

    // What the last matching record held: the texts of its kept columns, side by side, and the
    // end of each; its id.
    std::string texts;
    std::vector<std::uint32_t> ends;
    std::string_view id;

    // False for a record whose names a look-up would not each find in their own place (a name
    // repeated, ASCII case ignored): the general way then keeps the first-match answers.
    bool learn(const engine::JsonNode* record, const KeyHolder::Renaming& renaming, const std::string& recordKey)
    {
        learnt = false;
        columns.clear();
        idColumn = -1;
        const engine::JsonNode* id = record->getItem(recordKey);
        auto names = std::make_shared<std::vector<std::string>>();
        for (const engine::JsonNode* item = record->child(); item; item = item->next()) {
            if (!item->hasName() || record->getItem(item->name()) != item) {
                return false;
            }
            if (item == id) {
                idColumn = static_cast<int>(columns.size());
            }
            auto target = renaming.find(item->name());
            const bool keeps = target != renaming.end() && !target->second.empty();
            columns.push_back({item->name(), keeps ? &target->second : nullptr});
            if (keeps) {
                names->push_back(target->second);
            }
        }
        keptNames = std::move(names);
        learnt = true;
        return true;
    }
};

void LocalMasterData::update(KWJSON* records)
{
    if (!records || !records->getJsonData()) {
        return;
    }
    const KeyHolder::Renaming renaming = _keyHolder->getRenaming(State::STATE_JSON, State::STATE_DICTIONARY);
    const bool keepsNames = renamesNothing(renaming);
    const std::string recordKey = getRecordKey();
    ColumnLayout layout;
    // One walk along the array: fetching each record by index would start from the first every time.
    const KWJSON::Node& array = records->getJsonData();
    _records->reserve(_records->count() + static_cast<std::size_t>(array->size()));
    for (const engine::JsonNode* item = array->child(); item; item = item->next()) {
        // Only objects are records; anything else in the array would become an empty record.
        if (item->kind() == engine::JsonNode::Kind::Object && !applyLaidOutRecord(item, layout, renaming, recordKey)) {
            applyRecord(KWJSON::createWithJSON(KWJSON::Node(array, item)), renaming, keepsNames, recordKey);
        }
    }
}

void LocalMasterData::updateOnce(KWJSON* record)
{
    if (!record) {
        return;
    }
    const KeyHolder::Renaming renaming = _keyHolder->getRenaming(State::STATE_JSON, State::STATE_DICTIONARY);
    applyRecord(record, renaming, renamesNothing(renaming), getRecordKey());
}

bool LocalMasterData::renamesNothing(const KeyHolder::Renaming& renaming)
{
    for (const auto& [name, target] : renaming) {
        if (name != target) {
            return false;
        }
    }
    return true;
}

bool LocalMasterData::applyLaidOutRecord(const engine::JsonNode* record, ColumnLayout& layout,
                                         const KeyHolder::Renaming& renaming, const std::string& recordKey)
{
    if (!layout.matches(record)) {
        for (const engine::JsonNode* item = record->child(); item; item = item->next()) {
            if (item->kind() != engine::JsonNode::Kind::String) {
                return false;
            }
        }
        if (!layout.learn(record, renaming, recordKey) || !layout.matches(record)) {
            return false;
        }
    }
    const std::size_t bytes = layout.ends.empty() ? 0 : layout.ends.back();
    // Made and released here rather than autoreleased: the table holds the only reference, and the
    // frame's pool would otherwise hold an entry a record.
    LocalMasterPackedRecord* stored = LocalMasterPackedRecord::make(
        layout.keptNames, std::string_view(layout.texts.data(), bytes), layout.ends.data(), layout.ends.size());
    if (!stored) {
        return false;
    }
    _records->setObject(stored, layout.id);
    stored->release();
    _mayHavePacked = true;
    return true;
}

void LocalMasterData::applyRecord(KWJSON* record, const KeyHolder::Renaming& renaming, bool keepsNames,
                                  const std::string& recordKey)
{
    // Every column converted in one pass: texts with the default "-1", an object or array holding
    // keyed members as a dictionary of texts. An object or array without keyed members converts to
    // an empty dictionary but is stored as a text (the default), as its text is read then.
    engine::Dictionary* columns = KWJSON::convertStringDictionary(record, kMissingValue, false);
    auto stored = [](engine::Ref* value) -> engine::Ref* {
        return isKeyless(value) ? engine::String::create(kMissingValue) : value;
    };
    bool allKnown = keepsNames;
    for (auto it = columns->begin(); allKnown && it != columns->end(); ++it) {
        allKnown = renaming.find(it->first) != renaming.end();
    }
    engine::Dictionary* converted = columns;
    if (allKnown) {
        // Every column keeps its name: the converted columns are the record. Replacing an object
        // keeps its key's place.
        std::vector<std::string> keyless;
        for (const auto& [column, value] : *columns) {
            if (isKeyless(value)) {
                keyless.push_back(column);
            }
        }
        for (const std::string& column : keyless) {
            columns->setObject(engine::String::create(kMissingValue), column);
        }
    } else {
        // In the record's order, so that where two columns share a name in memory the later one wins.
        converted = engine::Dictionary::create();
        const KWJSON::Node& object = record->getJsonData();
        for (const engine::JsonNode* item = object ? object->child() : nullptr; item; item = item->next()) {
            if (!item->hasName()) {
                continue;
            }
            auto target = renaming.find(item->name());
            if (target != renaming.end() && !target->second.empty()) {
                converted->setObject(stored(columns->objectForKey(item->name())), target->second);
            }
        }
    }
    // The id is read as the column's text: a column holding an object or array, or one written in
    // other letter case, is looked up again as the getter finds it.
    auto* id = dynamic_cast<engine::String*>(columns->objectForKey(recordKey));
    if (!id) {
        id = record->getStringObjectByKey(recordKey.c_str(), kMissingValue, false);
    }
    storeRecord(id, converted);
}

void LocalMasterData::updateOnce(engine::Dictionary* record)
{
    if (!record) {
        return;
    }
    const KeyHolder::Renaming renaming = _keyHolder->getRenaming(State::STATE_JSON, State::STATE_DICTIONARY);
    engine::Dictionary* converted = engine::Dictionary::create();
    for (const auto& [column, value] : *record) {
        auto target = renaming.find(column);
        if (target != renaming.end() && !target->second.empty()) {
            converted->setObject(value, target->second);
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

engine::Dictionary* LocalMasterData::getRecords() const
{
    unpackAll();
    return _records;
}

engine::Dictionary* LocalMasterData::getRecordByMasterId(const std::string& id) const
{
    engine::Ref* value = _records->objectForKey(id);
    if (auto* packed = dynamic_cast<LocalMasterPackedRecord*>(value)) {
        return unpack(packed, id);
    }
    return dynamic_cast<engine::Dictionary*>(value);
}

engine::Dictionary* LocalMasterData::unpack(LocalMasterPackedRecord* packed, std::string_view id) const
{
    engine::Dictionary* record = packed->unpack();
    // Replacing keeps the record's place among the ids; the packed form goes with it.
    _records->setObject(record, id);
    record->release();
    return record;
}

void LocalMasterData::unpackAll() const
{
    if (!_mayHavePacked) {
        return;
    }
    for (const std::string& id : _records->keys()) {
        if (auto* packed = dynamic_cast<LocalMasterPackedRecord*>(_records->objectForKey(id))) {
            unpack(packed, id);
        }
    }
    _mayHavePacked = false;
}

engine::Dictionary* LocalMasterData::getRecordByMasterId(long id) const
{
    return getRecordByMasterId(std::to_string(id));
}
