#pragma once

#include "Core/MasterData/KeyHolder.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
class JsonNode;
class String;
} // namespace engine

class KWJSON;
class LocalMasterPackedRecord;

// One master table of the server (units, equipment, commands, evolutions) kept on the device: the
// records by record id, the last-modified mark sent with the requests that refresh the table, and
// the key holder naming each column in the server's JSON, the saved file and memory. The file is a
// plain XML property list {"last_modified": text, "records": {id: {column: text}}}. Nothing is
// reported: an unreadable file loads nothing, a failed write leaves the previous file.
class LocalMasterData : public engine::Ref {
public:
    // One column's names in the three states.
    struct Keys {
        std::string json;
        std::string save;
        std::string dictionary;
    };

    ~LocalMasterData() override;

    // Empty records and last-modified text, and a key holder filled by setupKeyHolder().
    virtual bool init();
    // Where the table is saved; empty for the base.
    virtual std::string getDefaultPath() const;
    // The JSON column that holds a record's id; "ID" for the base.
    virtual std::string getRecordKey() const;
    // Adds the table's columns; the base adds none.
    virtual void setupKeyHolder();
    // Every record as a dictionary of texts (records kept packed since their reply are unpacked
    // first, in place).
    virtual engine::Dictionary* getRecords() const;
    virtual KeyHolder* getKeyHolder() const { return _keyHolder; }

    // One LocalMasterKey per triple, appended to the key holder.
    void addKeyToHolder(const std::vector<Keys>& keys);

    // Replaces the records and the last-modified text by the file's when it is an XML property
    // list holding them; a missing, damaged or scrambled file changes nothing.
    void loadFromPlist(const std::string& path);
    // Writes the table (when it holds records) atomically, creating the file's folder when missing.
    // False when nothing was written; the previous file then stays.
    bool saveToPlist(const std::string& path) const;

    // Applies every record of a JSON array, in order.
    void update(KWJSON* records);
    // Stores the record under its id (its record-key column, "-1" when absent), keeping only the
    // columns the table knows; a column holding an object becomes a dictionary of texts.
    void updateOnce(KWJSON* record);
    // The same from an engine dictionary (the resource update applies one per frame); stored only
    // when the record-key column is a text.
    void updateOnce(engine::Dictionary* record);

    void updateLastModified(const std::string& lastModified);
    std::string getLastModified() const;

    // The record under the id, or null. A record stored from a reply is kept packed until it is
    // first read here or through getRecords(); reads belong to one thread, like the writes.
    engine::Dictionary* getRecordByMasterId(const std::string& id) const;
    engine::Dictionary* getRecordByMasterId(long id) const;
    static bool isExistPlist(const std::string& path);

protected:
    LocalMasterData() = default;

    // The reply's array under the key applied and the last-modified mark taken from "MODIFIED";
    // a reply that did not parse, or has no non-empty array there, changes nothing. Then, with
    // `save`, the table is written to its default path. True when records were applied.
    bool updateIndividualWithReplyKey(KWJSON* reply, const char* replyKey, bool save);
    // Columns "1" to `count` with the same name in every state.
    void addNumberedColumns(int count);
    // The JSON name of the column whose in-memory name is given; empty when none is.
    std::string jsonNameOfColumn(const std::string& dictionaryName) const;

private:
    struct ColumnLayout;

    engine::Dictionary* convertRecords(engine::Dictionary* records, const char* from, const char* to) const;
    // updateOnce with the JSON-to-memory renaming and the record key worked out once for a whole
    // reply, so each record is one walk over its columns.
    void applyRecord(KWJSON* record, const KeyHolder::Renaming& renaming, bool keepsNames,
                     const std::string& recordKey);
    // Whether the renaming gives every column its own name, so a record's converted columns are
    // already the record.
    static bool renamesNothing(const KeyHolder::Renaming& renaming);
    // Stores a record laid out as the layout says (learning the layout from it when it differs)
    // whose columns are all texts; false, with nothing stored, for any other record, which then
    // takes applyRecord's general way.
    bool applyLaidOutRecord(const engine::JsonNode* record, ColumnLayout& layout, const KeyHolder::Renaming& renaming,
                            const std::string& recordKey);
    void storeRecord(engine::String* id, engine::Dictionary* record);
    // The packed record under the id replaced by its dictionary, which is returned.
    engine::Dictionary* unpack(LocalMasterPackedRecord* packed, std::string_view id) const;
    void unpackAll() const;

    engine::Dictionary* _records = nullptr;
    KeyHolder* _keyHolder = nullptr;
    engine::String* _lastModified = nullptr;
    // Whether a packed record may be among the records.
    mutable bool _mayHavePacked = false;
};
