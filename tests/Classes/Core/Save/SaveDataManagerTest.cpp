/*
 * Runs SaveDataManager on a temporary folder and checks what is on disk after saves, loads,
 * deletions and writes that fail or stop. A SaveData joins a file path with a dictionary; the
 * tests save one descriptor and load through a new one, so that the value has to come from the
 * file. Saves can be queued to background writers, which drainWriters() waits for before a test
 * looks at the folder. Several files can be saved together as a save point, whose record lets
 * completeSavePoint() finish a set that was cut short. FileUtils brings in the faults and stops.
 */
#include "Core/Save/SaveDataManager.h"

#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "support/LogCapture.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using engine::FileUtils;

class SaveDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        _manager = SaveDataManager::create();
        ASSERT_NE(_manager, nullptr);
    }
    void TearDown() override
    {
        // No writer may still be busy when the folder goes.
        SaveDataManager::drainWriters();
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->resetForTests();
    }

    static SaveData* descriptor(const std::string& name, const std::string& value)
    {
        SaveData* data = SaveData::create(name);
        engine::Dictionary* dictionary = engine::Dictionary::create();
        dictionary->setObject(engine::String::create(value), "value");
        // Kept as a string: 11101110103 is above the 32-bit limit of 4294967295, and a test
        // expects the digits back unchanged.
        dictionary->setObject(engine::String::create("11101110103"), "m_quest_stage_id");
        data->setData(dictionary);
        return data;
    }

    static std::string valueOf(SaveData* data)
    {
        engine::Dictionary* dictionary = data->getDataDictionary();
        return dictionary ? dictionary->valueForKey("value")->getString() : "<none>";
    }

    // The new descriptor starts without the saved dictionary, so a value returned here was read
    // from disk.
    std::string loaded(const std::string& name)
    {
        SaveData* data = SaveData::create(name);
        _manager->load(data, true);
        return valueOf(data);
    }

    // Lists whatever is in the folder, so comparing it or its size also catches temporary files
    // and records left behind.
    std::vector<std::string> files() const { return FileUtils::getInstance()->listFiles(_dir.path()); }

    testsupport::TempAppDir _dir;
    SaveDataManager* _manager = nullptr;
};

TEST_F(SaveDataManagerTest, ScrambledSaveIsWrittenLoadedAndDeletedLeavingNothing)
{
    SaveData* data = descriptor("sv_battle_units.plist", "first");
    EXPECT_EQ(data->getFullPath(), _dir.path() + "sv_battle_units.plist");
    // With false the write is done when the call returns, so the file can be read without draining
    // the writers.
    ASSERT_TRUE(_manager->saveAsEncription(data, false));

    // The file is the plain property list with every byte complemented, and nothing else.
    engine::Data bytes = FileUtils::getInstance()->getDataFromFile(data->getFullPath());
    std::string xml = engine::PropertyList::toXml(data->getDataDictionary()).value();
    ASSERT_EQ(bytes.getSize(), xml.size());
    for (std::size_t i = 0; i < xml.size(); ++i) {
        // The operator ~ works on an int, so the outer cast is needed to cut the result back to
        // one byte: '<' is 0x3C and becomes 0xC3. Without it a byte would be compared with a
        // negative number and never match.
        ASSERT_EQ(bytes.getBytes()[i], static_cast<unsigned char>(~static_cast<unsigned char>(xml[i]))) << i;
    }
    EXPECT_FALSE(_manager->isLoadableAsDictionary(data));

    // Reading through a second descriptor leaves the first one's dictionary out of the result. The
    // file list below then shows that unscrambling left no helper file.
    SaveData* reread = SaveData::create("sv_battle_units.plist");
    _manager->load(reread);
    ASSERT_NE(reread->getDataDictionary(), nullptr);
    EXPECT_EQ(valueOf(reread), "first");
    EXPECT_EQ(reread->getDataDictionary()->valueForKey("m_quest_stage_id")->getString(), "11101110103");
    EXPECT_EQ(files(), (std::vector<std::string>{_dir.path() + "sv_battle_units.plist"}));

    EXPECT_TRUE(_manager->deleteData(reread, false));
    EXPECT_FALSE(reread->isExist());
    EXPECT_TRUE(files().empty());
}

TEST_F(SaveDataManagerTest, ThreadedSavesOfOneFileLandInOrder)
{
    // The twenty writes share one path, so they must run in the order they were queued: any other
    // order could leave a value other than 19.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(_manager->saveAsEncription(descriptor("sv_character.plist", std::to_string(i)), true));
    }
    // A load waits for the pending writes of its file.
    EXPECT_EQ(loaded("sv_character.plist"), "19");

    for (int i = 0; i < 10; ++i) {
        _manager->saveAsEncription(descriptor("sv_character.plist", "doomed" + std::to_string(i)), true);
    }
    // Deletion waits too, so no queued write brings the file back afterwards.
    EXPECT_TRUE(_manager->deleteData(SaveData::create("sv_character.plist"), false));
    // Gives a write that outlived the deletion the time to land; checked earlier, the folder could
    // look empty by chance.
    SaveDataManager::drainWriters();
    EXPECT_TRUE(files().empty());
}

TEST_F(SaveDataManagerTest, SynchronousSavesScrambleExactlyOnce)
{
    SaveData* data = descriptor("twice.plist", "v");
    ASSERT_TRUE(_manager->saveAsEncription(data, false));
    // Complementing a byte twice gives it back. If the first save scrambled data that the second
    // one uses again, the second file would come out plain and load as a dictionary.
    ASSERT_TRUE(_manager->saveAsEncription(data, false));
    EXPECT_FALSE(_manager->isLoadableAsDictionary(data));
    EXPECT_EQ(loaded("twice.plist"), "v");
}

// A save of the bytes the file holds leaves it as it is (the same file, not a new one), but only
// while it holds them: a file removed or changed by anyone else since is written again.
TEST_F(SaveDataManagerTest, ASaveOfTheBytesOnDiskLeavesTheFileAsItIs)
{
    // An untouched file keeps its inode, while a new file put in its place gets another. A failed
    // stat() gives 0, which is why the first result is checked against 0 before it is compared.
    auto inode = [&](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    SaveData* data = descriptor("sv_battle_units_fast.plist", "same");
    const std::string path = data->getFullPath();
    ASSERT_TRUE(_manager->saveAsEncription(data, false));
    const ino_t first = inode(path);
    ASSERT_NE(first, ino_t{0});
    // A different descriptor with equal contents: the save is skipped because the bytes match, not
    // because the object was saved before.
    ASSERT_TRUE(_manager->saveAsEncription(descriptor("sv_battle_units_fast.plist", "same"), false));
    EXPECT_EQ(inode(path), first);

    ASSERT_TRUE(_manager->saveAsEncription(descriptor("sv_battle_units_fast.plist", "next"), false));
    EXPECT_NE(inode(path), first);
    EXPECT_EQ(loaded("sv_battle_units_fast.plist"), "next");

    // The scrambled bytes of "next" are the state that the save after each foreign change must
    // bring back.
    const engine::Data saved = FileUtils::getInstance()->getDataFromFile(path);
    struct OtherWriter {
        const char* name;
        std::function<bool()> change;
    };
    // Each change defeats a different shortcut. Remembering the last save would miss the removed
    // and the plain file, and comparing sizes would miss the single flipped bit.
    const OtherWriter otherWriters[] = {
        {"removed", [&] { return FileUtils::getInstance()->removeFile(path); }},
        {"saved plain", [&] { return _manager->saveAsPlain(descriptor("sv_battle_units_fast.plist", "next")); }},
        {"same size, other bytes",
         [&] {
             // Changes a copy, since the untouched bytes are the expected value after the save.
             std::vector<unsigned char> bytes = saved.bytes();
             bytes.back() = static_cast<unsigned char>(bytes.back() ^ 0x01);
             return FileUtils::getInstance()->writeDataToFile(engine::Data(std::move(bytes)), path);
         }},
    };
    for (const OtherWriter& other : otherWriters) {
        SCOPED_TRACE(other.name);
        ASSERT_TRUE(other.change());
        ASSERT_TRUE(_manager->saveAsEncription(descriptor("sv_battle_units_fast.plist", "next"), false));
        EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(path), saved);
    }
}

TEST_F(SaveDataManagerTest, AFailedWriteLeavesTheOldSave)
{
    ASSERT_TRUE(_manager->saveAsPlain(descriptor("sv_battle_stage.plist", "old")));
    // The fault is set after the old save has landed, so it hits the write of the new one.
    FileUtils::getInstance()->setWriteFaultAfter(1);
    EXPECT_FALSE(_manager->saveAsPlain(descriptor("sv_battle_stage.plist", "new")));
    EXPECT_EQ(loaded("sv_battle_stage.plist"), "old");
    // Still one file: the failed write left no partial file next to the old save.
    EXPECT_EQ(files().size(), 1u);

    // A scrambled write tries again after a failed attempt, so one fault does not lose the save.
    FileUtils::getInstance()->setWriteFaultAfter(1);
    EXPECT_TRUE(_manager->saveAsEncription(descriptor("sv_battle_stage.plist", "retried"), false));
    EXPECT_EQ(loaded("sv_battle_stage.plist"), "retried");
    EXPECT_EQ(files().size(), 1u);
}

// The three files of a save point and its record, as a battle's quick save writes them.
const std::vector<std::string> kSetNames = {"sv_battle_stage_fast.plist", "sv_battle_units_fast.plist",
                                            "sv_battle_party_data.plist"};
constexpr const char* kRecordName = "sv_battle_save_point.dat";

// Each value holds its file's name, for example "old sv_battle_units_fast.plist", so contents that
// land in the wrong file of the set are noticed too.
std::vector<SaveData*> setOf(const std::string& value)
{
    std::vector<SaveData*> set;
    for (const std::string& name : kSetNames) {
        SaveData* data = SaveData::create(name);
        engine::Dictionary* dictionary = engine::Dictionary::create();
        dictionary->setObject(engine::String::create(value + " " + name), "value");
        data->setData(dictionary);
        set.push_back(data);
    }
    return set;
}

// A queued save point whose writer is killed at each of its file writes (the record, then each
// file) leaves the previous save point whole when the record did not land, and the new one whole
// once a reader completes it when it did; the reader finds no mix either way, and no record after.
TEST_F(SaveDataManagerTest, AKilledSavePointResumesWholeFromThePreviousOrTheNewOne)
{
    SaveData* record = SaveData::create(kRecordName);
    struct Kill {
        // The write at which the writer stops, counted from 1; 0 lets all writes through.
        int atWrite;
        // Whether the record is still on disk before anyone completes the save point.
        bool recordLeft;
        const char* resumed;
    };
    // Write 1 is the record and writes 2 to 4 are the three files. A stop at 1 loses the new point
    // before any file is touched. A stop at 2, 3 or 4 leaves a record that holds enough to finish
    // the set. With 0 the set is complete and the record is already gone.
    const Kill kills[] = {{1, false, "old"}, {2, true, "new"}, {3, true, "new"}, {4, true, "new"}, {0, false, "new"}};
    for (const Kill& kill : kills) {
        SCOPED_TRACE("killed at write " + std::to_string(kill.atWrite));
        // Brings the files back to the old state, because the round before may have left the new
        // one.
        ASSERT_TRUE(_manager->saveAsEncription(setOf("old"), record, false));
        ASSERT_FALSE(record->isExist()) << "a completed save point leaves no record";

        FileUtils::getInstance()->setWritesStopAfter(kill.atWrite);
        // A queued save returns true once it is accepted, before the writer meets the stop. The
        // same stop makes a synchronous save return false.
        ASSERT_TRUE(_manager->saveAsEncription(setOf("new"), record, true));
        // The writer has to be done before writes are allowed again; otherwise the rest of the set
        // could still land and the kill would not be one.
        SaveDataManager::drainWriters();
        // The process is started again: writes work, and the files are as the kill left them.
        FileUtils::getInstance()->setWritesStopAfter(0);
        EXPECT_EQ(record->isExist(), kill.recordLeft);

        // Also true when there is no record, as after a stop at write 1 or a save that went
        // through.
        EXPECT_TRUE(_manager->completeSavePoint(record));
        EXPECT_FALSE(record->isExist());
        for (const std::string& name : kSetNames) {
            EXPECT_EQ(loaded(name), std::string(kill.resumed) + " " + name);
        }
    }
}

// A save point that also removes a file (the quick files a continue drops), killed at each of its
// writes: once completed, either the previous files with the removed one, or the new files without
// it; a removal alone with nothing else changed needs no record.
TEST_F(SaveDataManagerTest, ASavePointThatRemovesAFileIsKeptOrGoneWhole)
{
    SaveData* record = SaveData::create(kRecordName);
    SaveData* dropped = descriptor("dropped.plist", "old dropped");
    // The set has two files here, so write 1 is again the record and writes 2 and 3 are the files.
    // The removal must follow the same fate as those files, wherever the writer stops.
    for (int kill : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE("killed at write " + std::to_string(kill));
        ASSERT_TRUE(_manager->saveAsEncription(setOf("old"), record, false));
        ASSERT_TRUE(_manager->saveAsEncription(dropped, false));

        FileUtils::getInstance()->setWritesStopAfter(kill);
        std::vector<SaveData*> next = setOf("new");
        // The third file of the set is left out: it is neither saved nor removed by this save
        // point, and the checks below pass over it.
        next.resize(2);
        ASSERT_TRUE(_manager->saveAsEncription(next, record, true, {dropped}));
        SaveDataManager::drainWriters();
        FileUtils::getInstance()->setWritesStopAfter(0);

        EXPECT_TRUE(_manager->completeSavePoint(record));
        EXPECT_FALSE(record->isExist());
        // The record is lost only by a stop at write 1, so the previous point stays, with the
        // dropped file. From write 2 on the record has landed, and completing it writes the new
        // files and removes the dropped one.
        const bool kept = kill == 1;
        EXPECT_EQ(dropped->isExist(), kept);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(loaded(kSetNames[i]), std::string(kept ? "old " : "new ") + kSetNames[i]);
        }
    }
    ASSERT_TRUE(_manager->saveAsEncription(setOf("old"), record, false));
    ASSERT_TRUE(_manager->saveAsEncription(dropped, false));
    // The first write would already be stopped, so the save can succeed only by writing nothing:
    // the files hold their bytes, and removing one file needs no write.
    FileUtils::getInstance()->setWritesStopAfter(1);
    EXPECT_TRUE(_manager->saveAsEncription(setOf("old"), record, false, {dropped}));
    FileUtils::getInstance()->setWritesStopAfter(0);
    EXPECT_FALSE(dropped->isExist());
    EXPECT_FALSE(record->isExist());
}

// Only what changes is written: a save point with one changed file writes that file alone, with
// no record, and one whose files all hold their bytes writes nothing.
TEST_F(SaveDataManagerTest, ASavePointWritesOnlyTheFilesThatChange)
{
    SaveData* record = SaveData::create(kRecordName);
    ASSERT_TRUE(_manager->saveAsEncription(setOf("old"), record, false));
    std::vector<SaveData*> oneChanged = setOf("old");
    oneChanged[1]->getDataDictionary()->setObject(engine::String::create("changed"), "value");

    // A kill at the first write would leave the previous point whole only if that write is the file.
    FileUtils::getInstance()->setWritesStopAfter(2);
    EXPECT_TRUE(_manager->saveAsEncription(oneChanged, record, false));
    EXPECT_TRUE(_manager->saveAsEncription(oneChanged, record, false)) << "nothing left to write";
    FileUtils::getInstance()->setWritesStopAfter(0);
    EXPECT_FALSE(record->isExist());
    EXPECT_EQ(loaded(kSetNames[0]), "old " + kSetNames[0]);
    EXPECT_EQ(loaded(kSetNames[1]), "changed");
    EXPECT_EQ(loaded(kSetNames[2]), "old " + kSetNames[2]);
}

// A record that does not read as one (damaged, cut short, naming a file outside its folder) is
// removed with a log line; the files stay as they are and nothing is written outside the folder.
TEST_F(SaveDataManagerTest, ARecordThatDoesNotReadIsRemovedAndTheFilesStay)
{
    SaveData* record = SaveData::create(kRecordName);
    ASSERT_TRUE(_manager->saveAsEncription(setOf("old"), record, false));
    // A real record of a new save point, taken from a writer killed before its first file.
    FileUtils::getInstance()->setWritesStopAfter(2);
    // The record is write 1 and lands; the first file is write 2 and is stopped, which a
    // synchronous save reports as false. The files thus still hold "old" while the record
    // describes "new".
    ASSERT_FALSE(_manager->saveAsEncription(setOf("new"), record, false));
    FileUtils::getInstance()->setWritesStopAfter(0);
    const std::vector<unsigned char> good = FileUtils::getInstance()->getDataFromFile(record->getFullPath()).bytes();
    ASSERT_FALSE(good.empty());
    const std::string goodText(good.begin(), good.end());
    // Two of the damages below are placed relative to this first file name inside the record.
    const std::size_t name = goodText.find(kSetNames[0]);
    ASSERT_NE(name, std::string::npos);

    struct Damage {
        const char* what;
        std::function<std::string()> bytes;
    };
    const Damage damages[] = {
        {"empty", [] { return std::string(); }},
        {"another magic line", [&] { return "x" + goodText.substr(1); }},
        {"cut short", [&] { return goodText.substr(0, goodText.size() - 5); }},
        {"with bytes after its files", [&] { return goodText + "tail"; }},
        {"a name leaving the folder",
         [&] {
             std::string text = goodText;
             // Replaces "sv_" by three other characters, so the name keeps its length and the rest
             // of the record still fits. The path is then the one thing wrong with it.
             text.replace(name, 3, "../");
             return text;
         }},
        {"a file longer than the record",
         [&] {
             std::string text = goodText;
             // The top byte of the first file's length.
             text[name + kSetNames[0].size() + 7] = '\x01';
             return text;
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(damage.bytes(), record->getFullPath()));
        // A new capture for each damage, so a line logged in an earlier round cannot satisfy the
        // check.
        testsupport::LogCapture log;
        // A record that cannot be read gives false, unlike a missing one, which counts as nothing
        // left to do.
        EXPECT_FALSE(_manager->completeSavePoint(record));
        EXPECT_TRUE(log.contains("does not read as one"));
        EXPECT_FALSE(record->isExist());
        for (const std::string& file : kSetNames) {
            EXPECT_EQ(loaded(file), "old " + file);
        }
        // Exactly the three files of the set: the record is gone and the rejected contents created
        // nothing else in the folder.
        EXPECT_EQ(files().size(), kSetNames.size());
    }
}

TEST_F(SaveDataManagerTest, PlainFilesLoadUnchanged)
{
    SaveData* data = descriptor("sv_formation.plist", "plain");
    ASSERT_TRUE(_manager->saveAsPlain(data));
    // The plain form is the one that reads directly as a dictionary; load() has to tell the two
    // forms apart by itself.
    EXPECT_TRUE(_manager->isLoadableAsDictionary(data));
    EXPECT_EQ(loaded("sv_formation.plist"), "plain");
    EXPECT_EQ(files().size(), 1u);
}

TEST_F(SaveDataManagerTest, MissingFilesAndMissingDictionaries)
{
    SaveData* data = descriptor("absent.plist", "x");
    // Loading a missing file takes away the dictionary the descriptor had, so "x" cannot pass for
    // a loaded value. The saves below fail for that reason: there is nothing left to write.
    _manager->load(data);
    EXPECT_EQ(data->getDataDictionary(), nullptr);
    // Deletion asks for the file to be gone, so a missing file and a null descriptor both count as
    // success.
    EXPECT_TRUE(_manager->deleteData(data, false));
    EXPECT_TRUE(_manager->deleteData(nullptr, false));
    EXPECT_FALSE(_manager->saveAsPlain(data));
    // Having no dictionary is noticed before anything is queued, so even a threaded save returns
    // false.
    EXPECT_FALSE(_manager->saveAsEncription(data, true));
    EXPECT_FALSE(_manager->saveAsEncription(nullptr, false));
    EXPECT_FALSE(_manager->isLoadableAsDictionary(data));
}

TEST_F(SaveDataManagerTest, DeletesListsOfFiles)
{
    // A null or empty list is a failure, unlike the null descriptor that deleteData() accepts.
    EXPECT_FALSE(_manager->deleteList(nullptr, false));
    EXPECT_FALSE(_manager->deleteList(engine::Array::create(), false));

    engine::Array* list = engine::Array::create();
    for (const char* name : {"a.plist", "b.plist", "never_saved.plist"}) {
        SaveData* data = descriptor(name, name);
        if (std::string(name) != "never_saved.plist") {
            // The writes are queued and not drained here, so deleteList() itself has to wait for
            // them, or a file could appear after its deletion.
            ASSERT_TRUE(_manager->saveAsEncription(data, true));
        }
        list->addObject(data);
    }
    // True although never_saved.plist has no file: a missing file counts as deleted in a list as
    // well.
    EXPECT_TRUE(_manager->deleteList(list, false));
    EXPECT_TRUE(files().empty());

    // One entry that is not a SaveData makes the whole call return false.
    list->addObject(engine::String::create("not a descriptor"));
    EXPECT_FALSE(_manager->deleteList(list, false));
}

TEST_F(SaveDataManagerTest, NamesWithoutPlistLoadWithoutTouchingTheFile)
{
    SaveData* data = descriptor("odd.save", "odd");
    ASSERT_TRUE(_manager->saveAsEncription(data, false));
    // Taken before the load, so a load that unscrambled the file in place or wrote it back would
    // show as a difference.
    engine::Data before = FileUtils::getInstance()->getDataFromFile(data->getFullPath());
    EXPECT_EQ(loaded("odd.save"), "odd");
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile(data->getFullPath()), before);
    EXPECT_EQ(files().size(), 1u);
}

TEST_F(SaveDataManagerTest, DescriptorsCanPointElsewhere)
{
    testsupport::TempAppDir other;
    SaveData* data = descriptor("debug.plist", "elsewhere");
    // Changes the folder of this one descriptor; the manager's own save directory stays as it was,
    // which the last check confirms.
    data->setDirPath(other.path());
    ASSERT_TRUE(_manager->saveAsEncription(data, false));
    EXPECT_TRUE(files().empty());
    SaveData* reread = SaveData::create("debug.plist");
    // A new descriptor points to the save folder at first, so the reading side needs the other
    // folder set as well.
    reread->setDirPath(other.path());
    _manager->load(reread);
    EXPECT_EQ(valueOf(reread), "elsewhere");
    EXPECT_EQ(_manager->getPathOfSaveDirectory(), _dir.path());
}

TEST_F(SaveDataManagerTest, LoadsPlistsOfTheAppDirectoryLeavingNothingBehind)
{
    testsupport::TempAppDir app;
    SaveData* source = descriptor("character_master.plist", "master");
    source->setDirPath(app.path());
    ASSERT_TRUE(_manager->saveAsPlain(source));

    engine::Dictionary* dictionary = _manager->loadPlistFromAppDirectory(app.file("character_master.plist"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->valueForKey("value")->getString(), "master");
    // The source lies in the other folder, so any file here would be a working copy that the load
    // left in the player's save folder.
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(_manager->loadPlistFromAppDirectory(app.file("missing.plist")), nullptr);
}

struct AppPlistCase {
    const char* name;
    bool scrambled;
    // The file to load is itself in the player's save folder.
    bool inSaveFolder;
    // The player has a save of the same name.
    bool playerSave;
};

TEST_F(SaveDataManagerTest, LoadingAnAppPlistNeverTouchesASaveItDidNotMake)
{
    const std::vector<AppPlistCase> cases = {
        {"plain beside a save of the same name", false, false, true},
        {"scrambled beside a save of the same name", true, false, true},
        {"plain file that is a save", false, true, false},
        {"scrambled file that is a save", true, true, false},
    };
    FileUtils* fileUtils = FileUtils::getInstance();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const AppPlistCase& c = cases[i];
        SCOPED_TRACE(c.name);
        testsupport::TempAppDir app;
        std::string name = "unit_master" + std::to_string(i) + ".plist";
        if (c.playerSave) {
            // The player's save gets another value under the same name, so a load that mixed up
            // the two files would return "player".
            ASSERT_TRUE(_manager->saveAsEncription(descriptor(name, "player"), false));
        }
        SaveData* source = descriptor(name, "package");
        // Inside the save folder the source and the save are the same file, and the checks below
        // then look at it twice; otherwise they are two files with one name.
        source->setDirPath(c.inSaveFolder ? _dir.path() : app.path());
        ASSERT_TRUE(c.scrambled ? _manager->saveAsEncription(source, false) : _manager->saveAsPlain(source));
        std::string save = _dir.file(name);
        std::vector<unsigned char> saveBefore = fileUtils->getDataFromFile(save).bytes();
        std::vector<unsigned char> sourceBefore = fileUtils->getDataFromFile(source->getFullPath()).bytes();
        // Contents and folder listing are recorded after all saves and before the load, so
        // whatever differs afterwards was done by the load.
        std::vector<std::string> saveFolderBefore = files();

        engine::Dictionary* dictionary = _manager->loadPlistFromAppDirectory(source->getFullPath());
        ASSERT_NE(dictionary, nullptr);
        EXPECT_EQ(dictionary->valueForKey("value")->getString(), "package");
        EXPECT_TRUE(fileUtils->getDataFromFile(save).bytes() == saveBefore) << "the save changed";
        EXPECT_TRUE(fileUtils->getDataFromFile(source->getFullPath()).bytes() == sourceBefore) << "the file changed";
        EXPECT_EQ(files(), saveFolderBefore);
    }
}

TEST_F(SaveDataManagerTest, ThreeDaysArePassedAtExactly259200Seconds)
{
    // A fixed time makes the limit exact: three days are 3 * 24 * 3600 = 259200 seconds, and a
    // running clock could cross it between two checks. An age of 259199 is too young, 259200 is
    // enough.
    engine::Clock::setManualTime(1700000000.0);
    EXPECT_FALSE(_manager->isThreeDayPassed(1700000000 - 259199));
    EXPECT_TRUE(_manager->isThreeDayPassed(1700000000 - 259200));
    EXPECT_FALSE(_manager->isThreeDayPassed(1700000000));
    // The manual time would otherwise stay in force for the tests that run later in the same
    // process.
    engine::Clock::useSystemTime();
}

TEST_F(SaveDataManagerTest, SetDataKeepsAShallowCopy)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    engine::String* value = engine::String::create("shared");
    dictionary->setObject(value, "k");
    SaveData* data = SaveData::create("x.plist");
    data->setData(dictionary);
    ASSERT_NE(data->getDataDictionary(), nullptr);
    // The descriptor has a dictionary of its own, but the entry in it is the very same String
    // object: the container is copied, its values are shared.
    EXPECT_NE(data->getDataDictionary(), dictionary);
    EXPECT_EQ(data->getDataDictionary()->objectForKey("k"), value);
    // Passing the descriptor its own dictionary is allowed. The copy has to be made before the old
    // dictionary is let go, or its entries could be lost while they are copied.
    data->setData(data->getDataDictionary());
    EXPECT_EQ(data->getDataDictionary()->objectForKey("k"), value);
    data->setData(nullptr);
    EXPECT_EQ(data->getDataDictionary(), nullptr);
}

} // namespace
