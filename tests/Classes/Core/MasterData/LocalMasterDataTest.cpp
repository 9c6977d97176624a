/*
 * Drives master data tables through their life: a reply parsed from JSON text is applied to a
 * table, its columns are filtered and renamed by the table's key holder, and the records are then
 * read by id, saved as a plist and loaded into a second table. Most tests check both memory and
 * disk, because a refused reply or a failed load must leave the table as it was. The file system
 * helper, the director, the resource manager and the autorelease pool are shared by the whole
 * process, so the fixture resets them around each of its tests. Small table classes defined here
 * supply column names that differ between reply, file and memory.
 */
#include "Core/MasterData/LocalMasterData.h"

#include "Battle/CharacterCommand.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/EvoMasterData.h"
#include "Core/MasterData/KeyHolder.h"
#include "Core/MasterData/LocalMasterKey.h"
#include "Core/MasterData/UnitMasterData.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "support/FrameDriver.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FileUtils;

// Gives each test its own application directory and fresh singletons. A new test that writes files
// or schedules callbacks belongs on this fixture, otherwise its state carries over into the next
// test in the same process.
class LocalMasterDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the writable path is set, so that the path of this test's
        // directory is the setting that stays. Default table paths are built below it.
        FileUtils::getInstance()->resetForTests();
        FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::Director::resetForTests();
        ResourcesManager::Destroy();
    }
    void TearDown() override
    {
        ResourcesManager::Destroy();
        engine::Director::resetForTests();
        // Tables, records and parsed documents made by the create functions are held as raw
        // pointers in the tests. Clearing the pool here, after the test body, ends the life of
        // what no one else retained, so it does not pile up from test to test.
        engine::AutoreleasePool::getInstance().clear();
        FileUtils::getInstance()->resetForTests();
    }

    // A parse failure is reported with the offending text, but the test goes on with a null
    // result, since the fatal ASSERT macros cannot be used in a function that returns a value.
    // Text that is meant not to parse must therefore go to KWJSON directly.
    static KWJSON* json(const std::string& text)
    {
        KWJSON* parsed = KWJSON::createWithJSONString(text.c_str());
        EXPECT_NE(parsed, nullptr) << text;
        return parsed;
    }
    // A null record becomes a marker text, so a failed lookup shows up as a readable mismatch in
    // the calling check instead of a crash.
    static std::string column(engine::Dictionary* record, const char* name)
    {
        return record ? record->valueForKey(name)->getString() : "<no record>";
    }
    // Lists column "1" of each record in the order of the array, which makes order part of the
    // comparison. It suits tables that keep their id under "1" in memory, and each item has to be
    // a dictionary because the cast is unchecked.
    static std::vector<std::string> ids(engine::Array* records)
    {
        std::vector<std::string> out;
        for (engine::Ref* item : *records) {
            out.push_back(column(static_cast<engine::Dictionary*>(item), "1"));
        }
        return out;
    }
    // Has to stay equal to the unit table's default path, since updates that save write there
    // without being given a path. The first test checks that the two agree.
    std::string unitFile() const { return _dir.file("AppData/save/qox/mst_unit.plist"); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the directory
    // object outlives every use of its path.
    testsupport::TempAppDir _dir;
};

// The two records differ on purpose: the first has a text id and an unknown column 47, the second
// a numeric id and an object as a column value. Several tests rely on the count of two and on the
// MODIFIED mark.
const char* const kTwoUnits = R"({"M_CARDS":[{"1":"10011","2":"Alice","39":"500","47":"dropped"},
                                             {"1":10012,"2":"Bob","30":{"a":1,"b":"x"}}],
                                  "MODIFIED":"2024-05-01 10:00:00"})";

TEST_F(LocalMasterDataTest, AReplysRecordsKeepOnlyKnownColumnsAndAreSavedAndLoadedBack)
{
    UnitMasterData* units = UnitMasterData::create();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->getRecordKey(), "1");
    EXPECT_EQ(units->getDefaultPath(), unitFile());
    // The second argument asks for the table to be saved as well. With false the same update stays
    // in memory, as the next test shows.
    ASSERT_TRUE(units->updateIndividual(json(kTwoUnits), true));

    engine::Dictionary* alice = units->getRecordByMasterId("10011");
    EXPECT_EQ(column(alice, "2"), "Alice");
    EXPECT_EQ(column(alice, "39"), "500");
    EXPECT_FALSE(alice->hasKey("47")) << "column 47 is not one of the unit table's";
    engine::Dictionary* bob = units->getRecordByMasterId(10012L);
    EXPECT_EQ(column(bob, "1"), "10012") << "JSON numbers are kept as their text";
    // A column holds either a text or a nested dictionary, so the cast tells the two apart and
    // gives null if the object had been flattened to text.
    auto* nested = dynamic_cast<engine::Dictionary*>(bob->objectForKey("30"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(column(nested, "a"), "1");
    EXPECT_EQ(units->getLastModified(), "2024-05-01 10:00:00");

    // The folder "save/qox/" did not exist: the save made it.
    ASSERT_TRUE(FileUtils::getInstance()->isFileExist(unitFile()));
    // A second table starts without these records, so what it returns below can only have come
    // from the file.
    UnitMasterData* loaded = UnitMasterData::create();
    loaded->loadFromPlist(unitFile());
    EXPECT_EQ(loaded->getRecords()->count(), 2u);
    EXPECT_EQ(column(loaded->getRecordByMasterId("10011"), "2"), "Alice");
    EXPECT_EQ(loaded->getLastModified(), "2024-05-01 10:00:00");
}

TEST_F(LocalMasterDataTest, UpdatingWithoutSaveChangesMemoryOnly)
{
    UnitMasterData* units = UnitMasterData::create();
    ASSERT_TRUE(units->updateIndividual(json(kTwoUnits), false));
    EXPECT_EQ(units->getRecords()->count(), 2u);
    EXPECT_EQ(units->getLastModified(), "2024-05-01 10:00:00");
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(unitFile()));
}

TEST_F(LocalMasterDataTest, RepliesWithoutRecordsOrThatDoNotParseChangeNothing)
{
    UnitMasterData* units = UnitMasterData::create();
    ASSERT_TRUE(units->updateIndividual(json(kTwoUnits), true));
    // The whole file text is kept, so that a rewrite with even slightly different content is
    // noticed at the end.
    const std::string saved = FileUtils::getInstance()->getStringFromFile(unitFile());

    // Each entry is valid JSON but lacks a filled record array under "M_CARDS": an empty array, no
    // such key, an object, a text, and an array at the top. The objects carry the mark "later", so
    // a table that took over the mark before checking the records would fail the last checks.
    const std::vector<std::string> replies = {
        R"({"M_CARDS":[],"MODIFIED":"later"})",
        R"({"MODIFIED":"later"})",
        R"({"M_CARDS":{"1":"10013"},"MODIFIED":"later"})",
        R"({"M_CARDS":"10013","MODIFIED":"later"})",
        R"(["M_CARDS"])",
    };
    for (const std::string& reply : replies) {
        EXPECT_FALSE(units->updateIndividual(json(reply), true)) << reply;
    }
    // A reply that is not JSON at all reaches the table as no document.
    EXPECT_EQ(KWJSON::createWithJSONString("{\"M_CARDS\":[{\"1\":"), nullptr);
    EXPECT_FALSE(units->updateIndividual(nullptr, true));
    EXPECT_FALSE(units->updateIndividual(KWJSON::create(), true));

    EXPECT_EQ(units->getRecords()->count(), 2u);
    EXPECT_EQ(units->getLastModified(), "2024-05-01 10:00:00");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(unitFile()), saved);
}

TEST_F(LocalMasterDataTest, LaterRecordsReplaceEarlierOnesAndRecordsWithoutIdGoUnderMinusOne)
{
    EquipmentMasterData* equipment = EquipmentMasterData::create();
    // Five elements give two records: both with id 300 share one entry, where "new" replaces
    // "old", the nameless one goes under "-1", and the number and the text are skipped.
    ASSERT_TRUE(equipment->updateIndividual(
        json(R"({"M_EQS":[{"1":"300","2":"old"},{"1":"300","2":"new"},{"2":"nameless"},7,"text"]})"), false));
    EXPECT_EQ(equipment->getRecords()->count(), 2u) << "elements that are no objects are no records";
    EXPECT_EQ(column(equipment->getRecordByMasterId(300L), "2"), "new");
    EXPECT_EQ(column(equipment->getRecordByMasterId("-1"), "2"), "nameless");
    EXPECT_EQ(equipment->getLastModified(), "") << "a reply without a mark leaves an empty one";
}

TEST_F(LocalMasterDataTest, DictionaryRecordsAreAppliedOnePerFrameWhenTheirIdIsText)
{
    // Frames drain the autorelease pool: the test keeps what it uses across them.
    engine::RefPtr<CommandMasterData> table(CommandMasterData::create());
    // The callback below captures this raw pointer, which stays valid across frames because the
    // RefPtr above holds the table.
    CommandMasterData* commands = table.get();
    engine::Array* pending = engine::Array::create();
    for (const char* masterId : {"51", "52", "53"}) {
        engine::Dictionary* record = engine::Dictionary::create();
        record->setObject(engine::String::create(masterId), "1");
        record->setObject(engine::String::create("Fire"), "6");
        record->setObject(engine::String::create("dropped"), "13");
        pending->addObject(record);
    }
    // Unlike a number in a JSON reply, which is turned into text, an Integer object put into a
    // dictionary stays an Integer. This record is taken from the queue in the fourth frame without
    // being stored.
    engine::Dictionary* numeric = engine::Dictionary::create();
    numeric->setObject(engine::Integer::create(54), "1");
    pending->addObject(numeric);

    // As the resource update does: one record each frame, from a per-frame callback.
    engine::RefPtr<engine::Array> queue(pending);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The callback holds the queue by reference and is registered under the table's pointer, so it
    // has to be unscheduled with that same pointer before either goes out of scope.
    scheduler->scheduleUpdate(
        [&queue, commands](float) {
            if (queue->count() == 0) {
                return;
            }
            // The record is applied before it is removed: once a frame has drained the pool, the
            // queue may hold the last reference to it.
            commands->updateOnce(static_cast<engine::Dictionary*>(queue->getObjectAtIndex(0)));
            queue->removeObjectAtIndex(0);
        },
        commands, 0, false);
    testsupport::FrameDriver frames;
    // The first three records have text ids, so the record count equals the number of frames run.
    // Applying the whole queue at once would already fail in the first frame.
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        frames.stepFrames(1);
        EXPECT_EQ(commands->getRecords()->count(), frame);
    }
    EXPECT_FALSE(commands->getRecordByMasterId("52")->hasKey("13")) << "column 13 is not a command column";
    frames.stepFrames(1);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(commands->getRecordByMasterId(54L), nullptr) << "an id that is no text is not stored";
    EXPECT_EQ(commands->getRecords()->count(), 3u);
    scheduler->unscheduleUpdate(commands);
    // The cast picks the dictionary overload, since updateOnce also accepts a JSON document and a
    // bare nullptr would not say which is meant.
    commands->updateOnce(static_cast<engine::Dictionary*>(nullptr));
    EXPECT_EQ(commands->getRecords()->count(), 3u);
}

TEST_F(LocalMasterDataTest, DamagedScrambledOrBinaryFilesLoadNothing)
{
    UnitMasterData* units = UnitMasterData::create();
    ASSERT_TRUE(units->updateIndividual(json(kTwoUnits), true));
    const std::string good = FileUtils::getInstance()->getStringFromFile(unitFile());
    std::string scrambled = good;
    // Inverting every bit keeps the length but leaves no readable XML; '<', for example, turns
    // from 0x3C into 0xC3.
    for (char& c : scrambled) {
        c = static_cast<char>(~c);
    }
    // The third entry puts the signature of a binary plist in front of otherwise good XML, so a
    // loader that searched for the XML further in would wrongly accept it.
    const std::vector<std::string> files = {
        good.substr(0, good.size() / 2),
        scrambled,
        "bplist00" + good,
        "",
    };
    const std::string path = _dir.file("damaged.plist");
    for (const std::string& content : files) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(content, path));
        // The same filled table is used for each bad file. A loader that cleared its records
        // before parsing had succeeded would lose the two units here.
        units->loadFromPlist(path);
        EXPECT_EQ(units->getRecords()->count(), 2u);
        EXPECT_EQ(units->getLastModified(), "2024-05-01 10:00:00");
    }
    units->loadFromPlist(_dir.file("missing.plist"));
    EXPECT_EQ(units->getRecords()->count(), 2u);

    // An empty "records" dictionary is a table without records.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>last_modified</key><string>m</string>"
        "<key>records</key><dict/></dict></plist>\n",
        path));
    // This load succeeds, so it replaces the contents: the count falls from 2 to 0 and the mark
    // becomes "m". An empty table is thus a valid result, distinct from a failed load.
    units->loadFromPlist(path);
    EXPECT_EQ(units->getRecords()->count(), 0u);
    EXPECT_EQ(units->getLastModified(), "m");
}

TEST_F(LocalMasterDataTest, AFailedSaveLeavesThePreviousFile)
{
    UnitMasterData* units = UnitMasterData::create();
    ASSERT_TRUE(units->updateIndividual(json(kTwoUnits), true));
    const std::string before = FileUtils::getInstance()->getStringFromFile(unitFile());

    // The test does not clear this fault itself, yet the explicit save further down is expected to
    // succeed, so the fault must not outlast the failed save.
    FileUtils::getInstance()->setWriteFaultAfter(1);
    // The result is not checked, because the update of memory stands even though the save fails.
    // The table now holds 10011, 10012 and 10013 with the mark "later", which the final load
    // confirms with its count of 3.
    units->updateIndividual(json(R"({"M_CARDS":[{"1":"10013","2":"Cara"}],"MODIFIED":"later"})"), true);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(unitFile()), before);
    EXPECT_EQ(FileUtils::getInstance()->listFiles(_dir.file("AppData/save/qox/")),
              std::vector<std::string>{unitFile()})
        << "no temporary file is left behind";

    // The next save writes the whole table.
    EXPECT_TRUE(units->saveToPlist(unitFile()));
    UnitMasterData* loaded = UnitMasterData::create();
    loaded->loadFromPlist(unitFile());
    EXPECT_EQ(loaded->getRecords()->count(), 3u);
    EXPECT_EQ(loaded->getLastModified(), "later");
}

TEST_F(LocalMasterDataTest, UnitsUsingAnEvolutionMaterialComeInMasterIdOrder)
{
    UnitMasterData* units = UnitMasterData::create();
    // Material 900 appears in column 39 of unit 30 and in column 40 of units 4 and 200, so both
    // columns must be searched. Unit 12 uses 901 and is left out. The expected order 4, 30, 200 is
    // numeric; sorted as text it would be 200, 30, 4.
    units->updateIndividual(json(R"({"M_CARDS":[{"1":"30","39":"900"},{"1":"4","40":"900"},{"1":"12","39":"901"},
                                                {"1":"200","39":"0","40":"900"}]})"),
                            false);
    engine::Array* users = units->getRecordsByEvoMateId(900);
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(ids(users), (std::vector<std::string>{"4", "30", "200"}));
    EXPECT_EQ(users->getReferenceCount(), 1u) << "the caller owns the list";
    // The list has to be released by hand. The evolution table's method of the same name is used
    // below without a release, so the two should not be treated alike.
    users->release();
}

TEST_F(LocalMasterDataTest, EvolutionQueriesFollowTheirOrders)
{
    EvoMasterData* evolutions = EvoMasterData::create();
    // Material 700 is spread over columns 4, 6 and 8, and the records come out of id order.
    // Numeric sorting gives 2, 7, 10, 33, while sorting as text would give 10, 2, 33, 7.
    ASSERT_TRUE(evolutions->updateIndividual(json(R"({"M_EVOS":[
        {"1":"33","2":"10011","3":"10012","4":"700","MODIFIED":"t3"},
        {"1":"2","2":"10011","3":"10013","6":"700"},
        {"1":"10","2":"10005","3":"10006","8":"700"},
        {"1":"7","2":"10011","3":"10014","5":"701"}]})"),
                                             false));
    EXPECT_EQ(evolutions->getSortedKeys(), (std::vector<int>{2, 7, 10, 33}));
    // Here MODIFIED is a column of a single record, whereas in the unit reply it stands beside the
    // record array as the mark of the whole table.
    EXPECT_EQ(column(evolutions->getRecordByMasterId(33L), "MODIFIED"), "t3");

    std::vector<std::string> byCard;
    // Column "2" is the one matched: evolutions 33, 2 and 7 have card 10011 there and are returned
    // ascending by evolution id, not in reply order.
    for (engine::Ref* item : *evolutions->getRecordsByMCardID(10011)) {
        byCard.push_back(column(static_cast<engine::Dictionary*>(item), "1"));
    }
    EXPECT_EQ(byCard, (std::vector<std::string>{"2", "7", "33"}));

    // Material 700: card 10011 through evolutions 2 and 33 (the later, 33, is kept), card 10005
    // through 10; ascending by card.
    EXPECT_EQ(ids(evolutions->getRecordsByEvoMateId(700)), (std::vector<std::string>{"10", "33"}));
    // No match gives an empty list rather than null, so callers can ask for its count directly.
    EXPECT_EQ(evolutions->getRecordsByEvoMateId(999)->count(), 0u);
}

TEST_F(LocalMasterDataTest, CommandRecordsBecomeCommands)
{
    CommandMasterData* commands = CommandMasterData::create();
    commands->updateIndividual(json(R"({"M_COMMANDS":[
        {"1":"51","2":"4","3":"1","4":"2","5":"x","6":"Fire Slash","7":"1","8":"y","9":"10,20","10":"atk,def"},
        {"1":"0","6":"Nothing"}]})"),
                               false);
    // The values differ enough to show which column feeds which getter: "2" gives the kind 4, "3"
    // the type 1, "4" the attribute 2, "7" the target 1, and "9" and "10" stay unsplit texts.
    CharacterCommand* fire = CommandMasterData::convertToCharacterCommand(commands->getRecordByMasterId(51L));
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getID(), 51);
    EXPECT_EQ(fire->getKind(), 4);
    EXPECT_EQ(fire->getType(), 1);
    EXPECT_EQ(fire->getAttribute(), 2);
    EXPECT_EQ(fire->getName(), "Fire Slash");
    EXPECT_EQ(fire->getTarget(), 1);
    EXPECT_EQ(fire->getEffectValuesText(), "10,20");
    EXPECT_EQ(fire->getEffectStatusesText(), "atk,def");
    EXPECT_EQ(fire->getEffectFileID(), 51) << "no presentation of its own: the one named after it";

    // A record with id 0 and a null record both give the blank command with id -10. The stored
    // name "Nothing" is ignored, so callers get a usable object and must recognise a blank by its
    // id.
    for (engine::Dictionary* record : {commands->getRecordByMasterId(0L), static_cast<engine::Dictionary*>(nullptr)}) {
        CharacterCommand* blank = CommandMasterData::convertToCharacterCommand(record);
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->getID(), -10);
        EXPECT_EQ(blank->getName(), "Blank");
    }
}

TEST_F(LocalMasterDataTest, TheCommandTableIsFoundThroughTheSearchPaths)
{
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(_dir.file("pack/save/qox")));
    FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
    // The folder alone is not enough: until the file exists the command table has no default path.
    // The same question is asked of a newly created table once the file has been written.
    EXPECT_EQ(CommandMasterData::create()->getDefaultPath(), "");
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<?xml version=\"1.0\"?><plist><dict/></plist>",
                                                            _dir.file("pack/save/qox/mst_command.plist")));
    EXPECT_EQ(CommandMasterData::create()->getDefaultPath(), _dir.file("pack/save/qox/mst_command.plist"));
    // These two tables report a path under the writable directory although no such file has been
    // written, in contrast to the command table.
    EXPECT_EQ(EvoMasterData::create()->getDefaultPath(), _dir.file("AppData/save/qox/mst_unit_evo.plist"));
    EXPECT_EQ(EquipmentMasterData::create()->getDefaultPath(), _dir.file("AppData/save/qox/mst_equipment.plist"));
}

// A table whose columns have other names in the file than in replies and memory.
class RenamedTable : public LocalMasterData {
public:
    ENGINE_CREATE_FUNC(RenamedTable)
    std::string getRecordKey() const override { return "unit_id"; }
    void setupKeyHolder() override
    {
        // The names in each triple are ordered as reply, file, memory. The id is thus "unit_id" in
        // replies and in memory but "uid" on disk, and "hp" is given no name on disk.
        addKeyToHolder({{"unit_id", "uid", "unit_id"}, {"name", "n", "name"}, {"hp", "", "hp"}});
    }
};

TEST_F(LocalMasterDataTest, ColumnsAreRenamedBetweenFileAndMemoryAndUnmatchedOnesDropped)
{
    RenamedTable* table = RenamedTable::create();
    // Makes sure that file and memory names really differ, so that the saving and loading below
    // have to rename columns. It also shows that create has already filled the key holder.
    ASSERT_FALSE(table->getKeyHolder()->isSame(LocalMasterKey::STATE_SAVE, LocalMasterKey::STATE_DICTIONARY));
    // This overload takes one bare record, not a reply with an array of them.
    table->updateOnce(json(R"({"unit_id":"7","name":"Gale","hp":"90","other":"x"})"));
    const std::string path = _dir.file("renamed.plist");
    ASSERT_TRUE(table->saveToPlist(path));
    const std::string text = FileUtils::getInstance()->getStringFromFile(path);
    EXPECT_NE(text.find("<key>uid</key>"), std::string::npos);
    EXPECT_NE(text.find("<key>n</key>"), std::string::npos);
    EXPECT_EQ(text.find("<key>hp</key>"), std::string::npos) << "a column without a file name is not saved";

    RenamedTable* loaded = RenamedTable::create();
    loaded->loadFromPlist(path);
    // The file has the id under "uid", so finding the record by "7" shows that names are turned
    // back into their memory form while loading.
    engine::Dictionary* record = loaded->getRecordByMasterId("7");
    EXPECT_EQ(column(record, "name"), "Gale");
    EXPECT_EQ(column(record, "unit_id"), "7");
}

// JSON names that differ from the names in memory, two of them naming one column.
class JsonRenamedTable : public LocalMasterData {
public:
    ENGINE_CREATE_FUNC(JsonRenamedTable)
    std::string getRecordKey() const override { return "id"; }
    void setupKeyHolder() override
    {
        // The record key "id" is the name used in replies, while in memory the same column is "1".
        // "nm" and "alias" both lead to "2", so a record that has both ends up with a single
        // column.
        addKeyToHolder({{"id", "id", "1"}, {"nm", "nm", "2"}, {"alias", "alias", "2"}, {"st", "st", "3"}});
    }
};

TEST_F(LocalMasterDataTest, ARenamedReplyKeepsRecordOrderLaterColumnsAndTheGettersLookUps)
{
    JsonRenamedTable* table = JsonRenamedTable::create();
    table->update(json(R"([{"nm":"A","id":"1","st":{"a":1},"x":"dropped"},
                           {"ID":"2","alias":"B","nm":"C","st":[1,2]},
                           [1],
                           {"id":"3","nm":"D","alias":"E"}])"));
    // Four elements give three records, since the inner array [1] is not an object with columns.
    ASSERT_EQ(table->getRecords()->keys(), (std::vector<std::string>{"1", "2", "3"}));

    engine::Dictionary* first = table->getRecordByMasterId("1");
    // Columns follow the order of the reply, not of the key holder: nm, id, st become "2", "1",
    // "3", and the unknown x leaves no gap.
    EXPECT_EQ(first->keys(), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_EQ(column(first, "2"), "A");
    auto* nested = dynamic_cast<engine::Dictionary*>(first->objectForKey("3"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(column(nested, "a"), "1");

    // The id is found in other letter case, as the getters find it, but "ID" is no column; the
    // later of two columns with one name in memory wins in the earlier one's place; an array
    // without keyed members is read as a text.
    engine::Dictionary* second = table->getRecordByMasterId("2");
    EXPECT_EQ(second->keys(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(column(second, "2"), "C");
    EXPECT_EQ(column(second, "3"), "-1");
    EXPECT_EQ(column(table->getRecordByMasterId("3"), "2"), "E");
}

// Records of one shape are stored without looking their names up; records that change the
// shape, repeat a name or hold other than texts must still be stored as one applied alone is.
TEST_F(LocalMasterDataTest, AReplysRecordsAreStoredAsEachAppliedAloneWhateverTheirShape)
{
    // The records alternate between repeating a shape and breaking it: swapped columns, a repeated
    // name, unknown names differing in letter case, no id, a number, a nested object, then the
    // first shape again. The last one reuses id 2 to replace an earlier record.
    const char* const reply = R"({"M_CARDS":[
        {"1":"1","2":"a","3":"b"}, {"1":"2","2":"c","3":"d"}, {"2":"e","1":"3","3":"f"},
        {"1":"4","2":"g","2":"h"}, {"1":"5","x":"i","X":"j","2":"k"}, {"2":"l","3":"m"},
        {"1":"6","2":"n","99":"dropped"}, {"1":"7","2":8,"3":{"a":"q"}}, {"1":"8","2":"o","3":"p"},
        {"1":"9","2":"r","3":"s"}, {"1":"2","2":"t","3":"u"}]})";
    // Writes ids and columns in iteration order, so a difference in order fails the comparison
    // just as a wrong value does. Nested dictionaries appear as a fixed marker, so their contents
    // are not compared.
    auto dump = [](LocalMasterData* table) {
        std::string out;
        for (const auto& [id, value] : *table->getRecords()) {
            out += id + ":";
            for (const auto& [name, text] : *static_cast<engine::Dictionary*>(value)) {
                auto* string = dynamic_cast<engine::String*>(text);
                out += " " + name + "=" + (string ? string->getString() : "<dictionary>");
            }
            out += "\n";
        }
        return out;
    };
    UnitMasterData* whole = UnitMasterData::create();
    ASSERT_TRUE(whole->updateIndividual(json(reply), false));
    UnitMasterData* alone = UnitMasterData::create();
    // The reply is parsed a second time for this table, so the two ways of applying it do not
    // share a document.
    KWJSON* records = json(reply)->getArrayByKey("M_CARDS");
    for (int i = 0; i < records->getDataSize(); ++i) {
        alone->updateOnce(records->getJSONByIndex(i));
    }
    EXPECT_EQ(dump(whole), dump(alone));
    // One name repeated inside a record keeps its first value, here "g" and not "h". That is the
    // opposite of two different names mapped to one column, where the later value wins.
    EXPECT_EQ(column(whole->getRecordByMasterId("4"), "2"), "g") << "a repeated name reads as its first";
    EXPECT_EQ(column(whole->getRecordByMasterId("2"), "2"), "t") << "a later record of an id replaces it";
    EXPECT_EQ(column(whole->getRecordByMasterId("-1"), "3"), "m");
    // Eleven records give ten ids: the second record with id 2 takes over the existing place
    // instead of moving to the end, and the record without an id stands sixth, where it arrived.
    EXPECT_EQ(whole->getRecords()->keys(),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "-1", "6", "7", "8", "9"}));
}

// A reply's records are kept packed until read: each read must give the record the reply held,
// the same object every time, and saving or reading everything must see the unread ones too.
TEST_F(LocalMasterDataTest, RecordsOfAReplyReadOneByOneSavedOrAllAtOnceHoldTheirColumns)
{
    const char* const reply = R"([{"id":"1","nm":"A","alias":"B","st":"s1"},
                                 {"id":"2","nm":"","alias":"D","st":"a longer text than sixteen bytes"},
                                 {"id":"3","nm":"E","alias":"F","st":"s3"}])";
    JsonRenamedTable* table = JsonRenamedTable::create();
    table->update(json(reply));
    engine::Dictionary* second = table->getRecordByMasterId("2");
    ASSERT_NE(second, nullptr);
    // The first lookup was by text and this one is by number; both must lead to the same stored
    // entry.
    EXPECT_EQ(table->getRecordByMasterId(2), second) << "a record read twice is one object";
    EXPECT_EQ(second->keys(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(second, "2"), "D") << "the later of two columns with one name wins";
    EXPECT_EQ(column(second, "3"), "a longer text than sixteen bytes");
    EXPECT_EQ(table->getRecordByMasterId("4"), nullptr);

    const std::string path = _dir.file("packed.plist");
    // Only record 2 has been read from this table so far. Checking records 1 and 3 in the loaded
    // copy therefore shows that saving also writes records nobody has read.
    ASSERT_TRUE(table->saveToPlist(path));
    JsonRenamedTable* loaded = JsonRenamedTable::create();
    loaded->loadFromPlist(path);
    EXPECT_EQ(column(loaded->getRecordByMasterId("1"), "3"), "s1");
    EXPECT_EQ(column(loaded->getRecordByMasterId("3"), "2"), "F");

    // A later reply replaces a record already read, and one never read, in their places.
    table->update(json(R"([{"id":"3","nm":"G","alias":"H","st":"t3"},{"id":"2","nm":"I","alias":"J","st":"t2"}])"));
    EXPECT_EQ(table->getRecords()->keys(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(table->getRecordByMasterId("2"), "2"), "J");
    EXPECT_EQ(column(table->getRecordByMasterId("3"), "3"), "t3");
    // Record 1 has not been fetched by id from this table, so the loop also checks that plain
    // iteration yields a real dictionary for it.
    for (const auto& [id, record] : *table->getRecords()) {
        EXPECT_NE(dynamic_cast<engine::Dictionary*>(record), nullptr) << id;
    }
}

// Uses no fixture, as it touches neither files nor the director, and therefore clears the
// autorelease pool itself at the end.
TEST(KeyHolderTest, MatchingAndSamenessNeedAStateAndAName)
{
    KeyHolder* holder = KeyHolder::create();
    holder->join(LocalMasterKey::create("a", "a", "a"));
    // Joining null is ignored, so the holder still has the one key counted next.
    holder->join(nullptr);
    EXPECT_EQ(holder->getKeys().size(), 1u);
    EXPECT_NE(holder->getMatched("json", "a"), nullptr);
    EXPECT_EQ(holder->getMatched(nullptr, "a"), nullptr);
    EXPECT_EQ(holder->getMatched("json", ""), nullptr);
    // The two states count as the same because the single key is named "a" in both. With a null
    // state there is nothing to compare, and the answer is false.
    EXPECT_TRUE(holder->isSame("json", "save"));
    EXPECT_FALSE(holder->isSame("json", nullptr));
    // An unknown state gives an empty name instead of failing, and getMatched finds nothing for an
    // empty name.
    EXPECT_EQ(holder->getKeys()[0]->getKey("unknown"), "");
    holder->removeAll();
    EXPECT_EQ(holder->getMatched("json", "a"), nullptr);
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
