#include "Core/Save/SaveDataManager.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveFileWriter.h"
#include "Core/Save/SaveValueTree.h"
#include "engine/base/Array.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "SaveDataManager";
constexpr double kThreeDaysInSeconds = 259200.0;
// A plain save is written once; a scrambled one is tried up to three times.
constexpr int kPlainAttempts = 1;
constexpr int kScrambledAttempts = 3;

engine::Data complemented(const engine::Data& data)
{
    std::vector<unsigned char> bytes = data.bytes();
    KWFileUtils::bitXor(bytes.data(), bytes.size());
    return engine::Data(std::move(bytes));
}

// The dictionary of a file, plain or scrambled, read in memory so that no file is written or
// removed (for a file named without ".plist", and for files the manager did not write).
engine::Dictionary* readWithoutCopy(const std::string& path)
{
    engine::Data raw = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (!KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        raw = complemented(raw);
    }
    return engine::PropertyList::readDictionaryFromData(raw);
}

// The plain property list of the descriptor's dictionary; nothing, with a log line, when a text in
// it cannot be written (the file on disk is then left as it was).
std::optional<std::string> plainXml(SaveData* data, const char* operation)
{
    std::optional<std::string> xml = engine::PropertyList::toXml(data->getDataDictionary());
    if (!xml) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "%s: %s not written", operation,
                            data->getFullPath().c_str());
    }
    return xml;
}

std::optional<engine::Data> plainBytes(SaveData* data, const char* operation)
{
    std::optional<std::string> xml = plainXml(data, operation);
    if (!xml) {
        return std::nullopt;
    }
    return engine::Data::fromString(*xml);
}

// The scrambled file of a property list's text, complemented as it is copied out of the text once.
engine::Data scrambled(const std::string& xml)
{
    std::vector<unsigned char> bytes(xml.begin(), xml.end());
    KWFileUtils::bitXor(bytes.data(), bytes.size());
    return engine::Data(std::move(bytes));
}

std::optional<engine::Data> scrambledBytes(SaveData* data, const char* operation)
{
    std::optional<std::string> xml = plainXml(data, operation);
    if (!xml) {
        return std::nullopt;
    }
    return scrambled(*xml);
}

bool writeSavePoint(SaveData* record, std::vector<SaveFileWriter::File> files, bool inThread)
{
    SaveFileWriter& writer = SaveFileWriter::getInstance();
    if (inThread) {
        writer.postSet(record->getFullPath(), std::move(files), kScrambledAttempts);
        return true;
    }
    return writer.writeSet(record->getFullPath(), std::move(files), kScrambledAttempts);
}

} // namespace

bool SaveDataManager::init()
{
    return true;
}

bool SaveDataManager::saveAsPlain(SaveData* data)
{
    if (!data || !data->getDataDictionary()) {
        engine::Log::warning(kTag, "saveAsPlain: nothing to save");
        return false;
    }
    std::optional<engine::Data> bytes = plainBytes(data, "saveAsPlain");
    if (!bytes) {
        return false;
    }
    return SaveFileWriter::getInstance().write(data->getFullPath(), *bytes, kPlainAttempts);
}

bool SaveDataManager::saveAsEncription(SaveData* data, bool inThread)
{
    if (!data || !data->getDataDictionary()) {
        engine::Log::warning(kTag, "saveAsEncription: nothing to save");
        return false;
    }
    // The dictionary is turned into bytes here: engine objects belong to the main thread.
    std::string path = data->getFullPath();
    std::optional<engine::Data> bytes = scrambledBytes(data, "saveAsEncription");
    if (!bytes) {
        return false;
    }
    if (inThread) {
        SaveFileWriter::getInstance().post(path, *bytes, kScrambledAttempts);
        return true;
    }
    return SaveFileWriter::getInstance().write(path, *bytes, kScrambledAttempts);
}

bool SaveDataManager::saveAsEncription(const std::vector<SaveData*>& set, SaveData* record, bool inThread)
{
    return saveAsEncription(set, record, inThread, {});
}

bool SaveDataManager::saveAsEncription(const std::vector<SaveData*>& set, SaveData* record, bool inThread,
                                       const std::vector<SaveData*>& removed)
{
    if (record == nullptr || set.empty()) {
        engine::Log::warning(kTag, "saveAsEncription: no save point to write");
        return false;
    }
    std::vector<SaveFileWriter::File> files;
    files.reserve(set.size());
    for (SaveData* data : set) {
        if (!data || !data->getDataDictionary()) {
            engine::Log::warning(kTag, "saveAsEncription: nothing to save; the save point is not written");
            return false;
        }
        std::optional<engine::Data> bytes = scrambledBytes(data, "saveAsEncription");
        if (!bytes) {
            return false;
        }
        files.push_back({data->getFullPath(), std::move(*bytes), nullptr, false});
    }
    for (SaveData* data : removed) {
        if (data != nullptr) {
            files.push_back({data->getFullPath(), engine::Data(), nullptr, true});
        }
    }
    return writeSavePoint(record, std::move(files), inThread);
}

bool SaveDataManager::saveAsEncription(std::vector<std::pair<SaveData*, SaveValueTree>> set, SaveData* record,
                                       bool inThread)
{
    if (record == nullptr || set.empty()) {
        engine::Log::warning(kTag, "saveAsEncription: no save point to write");
        return false;
    }
    std::vector<SaveFileWriter::File> files;
    files.reserve(set.size());
    for (auto& [data, values] : set) {
        if (!data) {
            engine::Log::warning(kTag, "saveAsEncription: nothing to save; the save point is not written");
            return false;
        }
        // The text and its scramble are made where the file is written: only the plain values
        // were made here.
        files.push_back({data->getFullPath(), engine::Data(),
                         [tree = std::move(values)]() -> std::optional<engine::Data> {
                             return scrambled(tree.toXml(nullptr));
                         },
                         false});
    }
    return writeSavePoint(record, std::move(files), inThread);
}

bool SaveDataManager::completeSavePoint(SaveData* record)
{
    return record == nullptr || SaveFileWriter::getInstance().completeSet(record->getFullPath());
}

void SaveDataManager::load(SaveData* data)
{
    if (!data) {
        return;
    }
    std::string path = data->getFullPath();
    SaveFileWriter::getInstance().waitFor(path);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        data->setData(nullptr);
        return;
    }
    std::string temporary = path;
    DataConverter::replaceString(temporary, ".plist", "unenc.plist");
    if (temporary == path) {
        data->setData(readWithoutCopy(path));
        return;
    }

    bool copied = false;
    if (KWFileUtils::isValidFileAsDictionary(path.c_str())) {
        engine::Dictionary* plain = engine::PropertyList::readDictionaryFromFile(path);
        copied = plain && engine::PropertyList::writeToFile(plain, temporary);
    } else {
        engine::Data raw = files->getDataFromFile(path);
        copied = raw.getSize() > 0 && files->writeDataToFile(complemented(raw), temporary);
    }

    // Only a copy made now is read: a leftover of an interrupted load may be older than the file.
    engine::Dictionary* dictionary = nullptr;
    if (copied) {
        dictionary = engine::PropertyList::readDictionaryFromFile(temporary);
        files->removeFile(temporary);
    } else {
        dictionary = engine::PropertyList::readDictionaryFromFile(path);
    }
    data->setData(dictionary);
}

void SaveDataManager::load(SaveData* data, bool flag)
{
    (void)flag;
    load(data);
}

bool SaveDataManager::deleteData(SaveData* data, bool flag)
{
    (void)flag;
    if (!data) {
        return true;
    }
    std::string path = data->getFullPath();
    SaveFileWriter::getInstance().waitFor(path);
    if (!data->isExist()) {
        return true;
    }
    return engine::FileUtils::getInstance()->removeFile(path);
}

bool SaveDataManager::deleteList(const engine::Array* list, bool flag)
{
    if (!list || list->count() == 0) {
        return false;
    }
    bool allDeleted = true;
    for (engine::Ref* object : *list) {
        auto* data = dynamic_cast<SaveData*>(object);
        if (!data) {
            engine::Log::warning(kTag, "deleteList: an entry is not a save file");
            allDeleted = false;
            continue;
        }
        if (!deleteData(data, flag)) {
            allDeleted = false;
        }
    }
    return allDeleted;
}

bool SaveDataManager::isLoadableAsDictionary(SaveData* data)
{
    if (!data) {
        return false;
    }
    std::string path = data->getFullPath();
    SaveFileWriter::getInstance().waitFor(path);
    return data->isExist() && KWFileUtils::isValidFileAsDictionary(path.c_str());
}

bool SaveDataManager::isThreeDayPassed(std::time_t time) const
{
    auto now = static_cast<std::time_t>(std::floor(engine::Clock::nowSeconds()));
    return std::difftime(now, time) >= kThreeDaysInSeconds;
}

engine::Dictionary* SaveDataManager::loadPlistFromAppDirectory(const std::string& path)
{
    // Read in memory where it lies. A copy in the player's save folder under the file's own name
    // would overwrite, then delete, the player's save of that name, and would delete the file
    // itself when it lies in that folder.
    SaveFileWriter::getInstance().waitFor(path);
    engine::Dictionary* dictionary = readWithoutCopy(path);
    if (!dictionary) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "loadPlistFromAppDirectory: no dictionary in %s",
                            path.c_str());
    }
    return dictionary;
}

std::string SaveDataManager::getPathOfSaveDirectory() const
{
    return KWFileUtils::writablePathForUser();
}

void SaveDataManager::drainWriters()
{
    SaveFileWriter::getInstance().drain();
}
