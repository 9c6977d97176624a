#pragma once

#include "Core/Save/SaveValueTree.h"
#include "engine/base/Ref.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class SaveData;

// Writes, loads and deletes save files: XML property lists, plain or scrambled. The scramble
// ("encription") complements every byte of the plain file; it has no key and is obfuscation, not
// encryption, so nothing secret is ever saved through it (credentials live in engine::SecureStore).
// Loading accepts both forms. All writes of a path go through the one ordered writer
// (SaveFileWriter), so scrambled saves of one file never race each other, a load or a deletion.
class SaveDataManager : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(SaveDataManager)

    virtual bool init();

    // False when there is no descriptor or dictionary, a text in it cannot be held by a property
    // list (see engine::PropertyList::toXml), or the file could not be written; the old file is
    // then left as it was.
    bool saveAsPlain(SaveData* data);
    // The scrambled property list replaces the file in one atomic step. Without `inThread` the
    // write happens now and the result says whether it landed. With it the write is queued for
    // the writer thread and the result only says that there was a dictionary that could be
    // written.
    bool saveAsEncription(SaveData* data, bool inThread);
    // The descriptors scrambled as one save point, in order, through the record `record` beside
    // them (see SaveFileWriter): a reader that first calls completeSavePoint() finds either every
    // file of the previous save point or every file of this one. The dictionaries are turned into
    // bytes now, on the calling thread; with `inThread` only the writing is left to the writer
    // thread and the result says that every descriptor could be written. Without it the result
    // says whether every file landed. False, with nothing written, when a descriptor has no
    // dictionary or holds a text a property list cannot hold.
    bool saveAsEncription(const std::vector<SaveData*>& set, SaveData* record, bool inThread);
    // The same save point with the files of `removed` (their dictionaries are not read) gone from
    // it: a reader finds either the previous save point with them or the new one without them.
    bool saveAsEncription(const std::vector<SaveData*>& set, SaveData* record, bool inThread,
                          const std::vector<SaveData*>& removed);
    // The same for files given as plain values, each with the descriptor that names it (its
    // dictionary is not read): the files hold the bytes the values' engine dictionaries would give.
    // Only the values are made on the calling thread; with `inThread` their texts and scrambles
    // are made on the writer thread.
    bool saveAsEncription(std::vector<std::pair<SaveData*, SaveValueTree>> set, SaveData* record, bool inThread);
    // Puts in place what an interrupted save point left in its record (see SaveFileWriter); true
    // when nothing was left or all of it is now in place.
    bool completeSavePoint(SaveData* record);
    // Reads the file, plain or scrambled, into the descriptor through a temporary plain copy that
    // is deleted afterwards; a missing file clears the descriptor's dictionary.
    void load(SaveData* data);
    // The flag has no effect.
    void load(SaveData* data, bool flag);
    // True when there is no descriptor, no file, or the file was deleted. The flag has no effect.
    bool deleteData(SaveData* data, bool flag);
    // deleteData for each descriptor in order; true only when every one succeeded; false for a
    // missing or empty list.
    bool deleteList(const engine::Array* list, bool flag);
    bool isLoadableAsDictionary(SaveData* data);
    // True when at least three days (259200 s) have passed since the calendar time.
    bool isThreeDayPassed(std::time_t time) const;
    // The dictionary (autoreleased) of the file, plain or scrambled; nullptr when it cannot be read
    // as one. The file is read where it lies: no copy is made, so no save is overwritten or deleted.
    engine::Dictionary* loadPlistFromAppDirectory(const std::string& path);
    std::string getPathOfSaveDirectory() const;

    // Waits until every queued scrambled write is on disk and the writer thread has ended. Tests
    // call it before their folder goes, and shutdown before the app exits.
    static void drainWriters();
};
