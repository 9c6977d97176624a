#pragma once

namespace engine {
class Dictionary;
}

class SaveData;

// What every battle record that survives an app restart gives the battle's resume files. A record
// saves itself as a dictionary of texts; restoring turns such a dictionary back into the typed
// dictionary its own set-up reads, so a resumed battle is set up by the same code as a new one.
class SaveDataSource {
public:
    virtual ~SaveDataSource() = default;

    // The record's full dictionary under its file name (autoreleased), or null when the record has
    // nothing to save.
    virtual SaveData* saveData() = 0;
    // The same for the record's quick-save dictionary, or null when it has no quick form.
    virtual SaveData* saveDataFast() = 0;
    // The set-up dictionary (autoreleased) made from a dictionary read from the full file.
    virtual engine::Dictionary* restoredLoadData(engine::Dictionary* saved) = 0;
    // Writes the quick-save values over the set-up dictionary and returns it.
    virtual engine::Dictionary* restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup) = 0;

protected:
    SaveDataSource() = default;
    SaveDataSource(const SaveDataSource&) = default;
    SaveDataSource& operator=(const SaveDataSource&) = default;
};
