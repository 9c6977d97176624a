/*
 * Follows battle data through its whole round: the start document is converted to dictionaries,
 * these become records, the records are saved to files, and a fresh manager reads the files back.
 * The files in the fixture's directory are the state that managers share, so a second manager
 * plays the restarted app while the first still holds its records. Most cases start from
 * startedBattle, then save, damage or delete files and ask the manager's resume checks what is
 * left. Full saves come before quick ones, since a quick save is laid over the full data on
 * loading. Expected conversions are kept in text files and compared as sorted lines.
 */
#include "Battle/BattleDataManager.h"

#include "Battle/BattleData.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "BattleRecordFixture.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "support/FakeBattle.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Manager = BattleDataManager;

const std::string kDocumentPath = battletest::battleData("battle_start.json");

// The five files of a full save. Together with the three quick files they are the ids 1 to 8 that
// the deletion cases walk through.
constexpr int kFullIds[] = {Manager::SAVE_DATA_STAGE, Manager::SAVE_DATA_UNITS, Manager::SAVE_DATA_BATTLES,
                            Manager::SAVE_DATA_COMMANDS, Manager::SAVE_DATA_PARTY};
// Commands have no quick file: their quick writer gives null even when the battle has commands.
constexpr int kQuickIds[] = {Manager::SAVE_DATA_STAGE_FAST, Manager::SAVE_DATA_UNITS_FAST,
                             Manager::SAVE_DATA_BATTLES_FAST};

// Reads in binary mode, so line ends arrive unchanged. A file that cannot be opened gives an empty
// string rather than an error, which then shows up as a failed parse or comparison in the caller.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because ASSERT needs a function returning void. A null result is therefore reported
// and still handed to the caller.
KWJSON* parsed(const char* text)
{
    KWJSON* json = KWJSON::createWithJSONString(text);
    EXPECT_NE(json, nullptr) << text;
    return json;
}

// A value tree as sorted lines "path = leaf": dictionaries by key, arrays by index, and the leaves
// (and empty containers) in the canonical form.
void flatten(const engine::Ref* value, const std::string& path, std::vector<std::string>& out)
{
    // An empty array or dictionary fails the count test and falls through to the leaf line at the
    // end. It thus stays visible in a comparison instead of vanishing, and a value gives at least
    // one line in any case.
    if (auto* array = dynamic_cast<const engine::Array*>(value); array != nullptr && array->count() > 0) {
        for (std::size_t i = 0; i < array->count(); ++i) {
            flatten(array->getObjectAtIndex(i), path + "[" + std::to_string(i) + "]", out);
        }
        return;
    }
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(value);
        dictionary != nullptr && dictionary->count() > 0) {
        for (const std::string& key : dictionary->keys()) {
            // A key at the top gets no leading dot. The tree {"a": [5, {"b": 6}]} gives the paths
            // "a[0]" and "a[1].b", while a top-level array gives paths that start with "[0]".
            flatten(dictionary->objectForKey(key), path.empty() ? key : path + "." + key, out);
        }
        return;
    }
    out.push_back(path + " = " + battletest::canonical(value));
}

// Sorting makes the result independent of key order and lets callers use std::binary_search on it.
std::vector<std::string> flattened(const engine::Ref* value)
{
    std::vector<std::string> lines;
    flatten(value, "", lines);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The sections "[name]" of an expectation file, each a sorted list of its lines.
std::map<std::string, std::vector<std::string>> expectations(const std::string& file)
{
    // Blank lines and lines starting with '#' are skipped. Value lines before the first header
    // would land in a section with an empty name.
    std::map<std::string, std::vector<std::string>> sections;
    std::istringstream in(fileText(battletest::battleData(file)));
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Value lines can start with '[' too, as paths into a top-level array do, and can end with
        // ']' if the leaf does. The check for " = " keeps such a line from being read as a section
        // header.
        if (line.front() == '[' && line.back() == ']' && line.find(" = ") == std::string::npos) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        sections[section].push_back(line);
    }
    // Sorted the same way as flattened() sorts, so the two lists can be compared directly whatever
    // the order in the file.
    for (auto& [name, lines] : sections) {
        std::sort(lines.begin(), lines.end());
    }
    return sections;
}

// Fixture with a manager of its own, created directly and not taken from Battle::System. The files
// lie in the base fixture's directory, which is what lets several managers in one test see the
// same saves.
class BattleDataManagerTest : public battletest::BattleRecordTest {
protected:
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        _manager = Manager::create();
    }

    // The singletons go before the base fixture is torn down, so a setting or system made by one
    // test does not reach the next.
    void TearDown() override
    {
        Battle::System::Destroy();
        engine::UserDefault::destroyInstance();
        BattleRecordTest::TearDown();
    }

    static bool exists(int id) { return SaveData::create(Manager::fileNameOfDataID(id))->isExist(); }
    static bool documentExists() { return SaveData::create(Manager::kBattleJsonFileName)->isExist(); }

    // The dictionary read back from a battle file, or null.
    static engine::Dictionary* fileContent(const std::string& name)
    {
        // The result of load is not looked at; a caller sees a file that could not be read by the
        // null dictionary.
        SaveData* data = SaveData::create(name);
        SaveDataManager::create()->load(data);
        return data->getDataDictionary();
    }

    void overwrite(const std::string& name, const std::string& bytes) const
    {
        // Writes the bytes as they are, past the save layer, and replaces the old content. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // next read.
        std::ofstream(_dir.file(name), std::ios::binary) << bytes;
    }

    // The records of a battle set up from converted or restored set-up data, as the battle's set-up
    // does: the commands first (the characters look theirs up), then the units numbered from 1 and
    // the waves.
    void setUpRecords(Manager* manager, engine::Dictionary* all)
    {
        // ASSERT leaves this helper but not the test that called it. After a null argument the
        // test goes on with a manager that has no records.
        ASSERT_NE(all, nullptr);
        manager->getStageData()->setupWithData(DataConverter::toDictionaryObject(all->objectForKey("stage_data_dic")));
        for (engine::Ref* item : *DataConverter::toArrayObject(all->objectForKey("commands"))) {
            CharacterCommand* command = CharacterCommand::create();
            command->setupWithData(DataConverter::toDictionaryObject(item));
            manager->getCommandsMaster()->addObject(command);
            // Each command goes to two places: the manager's list is what saveDataOfCommandsMaster
            // writes, and the fake battle makes the command known to the characters set up next.
            _battle.addCommand(command);
        }
        unsigned int number = 1;
        for (engine::Ref* item : *DataConverter::toArrayObject(all->objectForKey("mys"))) {
            // The number is the position in the list plus one, so the order of mys decides which
            // unit gets which number.
            BattleUnit* unit = BattleUnit::createWithCharacterNumber(number++);
            unit->setupWithData(DataConverter::toDictionaryObject(item));
            manager->getUnits()->addObject(unit);
        }
        for (engine::Ref* item : *DataConverter::toArrayObject(all->objectForKey("battles"))) {
            BattleData* wave = BattleData::create();
            wave->setupWithData(DataConverter::toDictionaryObject(item));
            manager->getBattles()->addObject(wave);
        }
    }

    // The battle of the fixture document, kept and set up as a new battle.
    Manager* startedBattle()
    {
        // Returns the fixture's own _manager, not a new one. A test that needs a manager without
        // records has to use _manager before this call or create another. The document must be
        // kept first, because the conversion reads it back from its file.
        EXPECT_TRUE(_manager->saveBattleDataWithString(fileText(kDocumentPath)));
        setUpRecords(_manager, _manager->createAllDataFromJSON());
        return _manager;
    }

    // What the full writers of a manager give, by id.
    static std::map<int, std::string> fullSnapshot(Manager* manager)
    {
        // Turns the records into texts, so two managers can be compared with one map comparison
        // and no pointers into either are held. Changes made to the battle later leave an earlier
        // snapshot as it was.
        std::map<int, std::string> snapshot;
        using Writer = SaveData* (Manager::*)();
        // Pairs each id with its writer as a member pointer. A new full file needs a row here, or
        // the round-trip tests would not notice when it is lost.
        const std::pair<int, Writer> writers[] = {
            {Manager::SAVE_DATA_STAGE, &Manager::saveDataOfStage},
            {Manager::SAVE_DATA_UNITS, &Manager::saveDataOfUnits},
            {Manager::SAVE_DATA_BATTLES, &Manager::saveDataOfBattles},
            {Manager::SAVE_DATA_COMMANDS, &Manager::saveDataOfCommandsMaster},
            {Manager::SAVE_DATA_PARTY, &Manager::saveDataOfPartyData},
        };
        for (const auto& [id, writer] : writers) {
            SaveData* data = (manager->*writer)();
            // A writer gives null when it has nothing to save; the marker text keeps that apart
            // from an empty dictionary.
            snapshot[id] = data ? battletest::canonical(data->getDataDictionary()) : "(none)";
        }
        return snapshot;
    }

    // The cast is unchecked and the index is expected to exist, so tests assert the unit count or
    // rely on the fixture document's two units.
    static BattleCharacter* unitAt(Manager* manager, std::size_t index)
    {
        return static_cast<BattleCharacter*>(manager->getUnits()->getObjectAtIndex(index));
    }
    // Both positions count from 0: wave 0, index 1 is the second enemy of the first wave.
    static BattleCharacter* enemyAt(Manager* manager, std::size_t wave, std::size_t index)
    {
        auto* data = static_cast<BattleData*>(manager->getBattles()->getObjectAtIndex(wave));
        return static_cast<BattleCharacter*>(data->getEnemies()->getObjectAtIndex(index));
    }

    testsupport::FakeBattle _battle;
    // The same object that startedBattle fills and returns.
    Manager* _manager = nullptr;
};

// ---- conversion of the battle-start document ---------------------------------------------------

TEST_F(BattleDataManagerTest, AnEmptyObjectOfEachRecordGivesEveryKeyWithItsKindAndDefault)
{
    auto expected = expectations("battle_start_defaults.txt");
    KWJSON* empty = parsed("{}");
    // Takes the one converted record out of its list. A null list is passed on as null instead of
    // being dereferenced.
    auto first = [](engine::Array* array) { return array ? array->getObjectAtIndex(0) : nullptr; };

    // A section name that is not in the file gives an empty list through operator[]. That cannot
    // pass by accident, because flattened() returns at least one line.
    EXPECT_EQ(flattened(_manager->createStageDataWithJSON(empty)), expected["stage"]);
    EXPECT_EQ(flattened(first(_manager->createSpecialBossDataWithJSON(parsed("[{}]")))), expected["special boss"]);
    EXPECT_EQ(flattened(_manager->createBattleQuestRetryDataWithJSON(empty)), expected["quest retry"]);
    // Commands come as an object keyed by id, whereas special bosses and waves come as arrays. All
    // of these conversions give an array, which is why first() fits them alike.
    EXPECT_EQ(flattened(first(_manager->createCommandsDataWithJSON(parsed(R"({"1":{}})")))), expected["command"]);
    EXPECT_EQ(flattened(_manager->createCharacterDataWithJSON(empty)), expected["character"]);
    EXPECT_EQ(flattened(first(_manager->createBattlesAndEnemiesDataWithJSON(parsed("[{}]")))), expected["wave"]);
}

TEST_F(BattleDataManagerTest, TheBattleStartDocumentBecomesStageCommandsUnitsAndWaves)
{
    ASSERT_TRUE(_manager->saveBattleDataWithString(fileText(kDocumentPath)));
    engine::Dictionary* all = _manager->createAllDataFromJSON();
    ASSERT_NE(all, nullptr);

    // Translates the section names of the expectation file to the keys of the converted data. A
    // section missing from this map makes at() throw, so a new section cannot be skipped silently.
    const std::map<std::string, const char*> keys{
        {"stage", "stage_data_dic"}, {"commands", "commands"}, {"mys", "mys"}, {"battles", "battles"}};
    for (const auto& [section, lines] : expectations("battle_start_values.txt")) {
        std::vector<std::string> made = flattened(all->objectForKey(keys.at(section)));
        // Checks one way only: each listed line must have been made, while further converted lines
        // are allowed. The defaults test above compares whole lists instead and so also catches a
        // key that was added.
        for (const std::string& line : lines) {
            EXPECT_TRUE(std::binary_search(made.begin(), made.end(), line)) << section << ": " << line;
        }
    }
    // The empty unit in the middle is dropped, so the third unit is numbered 2.
    EXPECT_EQ(DataConverter::toArrayObject(all->objectForKey("mys"))->count(), 2u);
    auto* battles = DataConverter::toArrayObject(all->objectForKey("battles"));
    ASSERT_EQ(battles->count(), 2u);
    EXPECT_EQ(DataConverter::toArrayObject(
                  static_cast<engine::Dictionary*>(battles->getObjectAtIndex(0))->objectForKey("vss"))
                  ->count(),
              2u);
    EXPECT_EQ(DataConverter::toArrayObject(all->objectForKey("commands"))->count(), 2u);
}

TEST_F(BattleDataManagerTest, TheCommandMessageStaysTheTextTheCommandShows)
{
    // Goes through both steps, conversion and record set-up, because a key renamed in one of them
    // alone would lose the text.
    engine::Array* commands = _manager->createCommandsDataWithJSON(parsed(R"({"1":{"id":1,"message":"Burns."}})"));
    CharacterCommand* command = CharacterCommand::create();
    command->setupWithData(static_cast<engine::Dictionary*>(commands->getObjectAtIndex(0)));
    EXPECT_EQ(command->getMessage(), "Burns.");
}

TEST_F(BattleDataManagerTest, MoreThanNineUnitsSwapTheFifthAndTheTenth)
{
    // Nine units are the largest party left as it is. With ten, indexes 4 and 9 change places:
    // index 4 holds u10 and index 9 holds u5. With nine, index 4 keeps u5 and the last index, 8,
    // keeps u9.
    for (int count : {9, 10}) {
        std::string units;
        for (int i = 1; i <= count; ++i) {
            // Puts a comma before each unit but the first, giving {"name":"u1"},{"name":"u2"} and
            // so on.
            units += std::string(i > 1 ? "," : "") + R"({"name":"u)" + std::to_string(i) + R"("})";
        }
        ASSERT_TRUE(
            _manager->saveBattleDataWithString(R"({"error_cd":0,"commands":{},"battles":[],"mys":[)" + units + "]}"));
        auto* mys = DataConverter::toArrayObject(_manager->createAllDataFromJSON()->objectForKey("mys"));
        // The converted unit keeps its name one level down, under character_data, although the
        // document has it directly in the unit.
        auto nameAt = [&](std::size_t i) {
            auto* unit = static_cast<engine::Dictionary*>(mys->getObjectAtIndex(i));
            return DataConverter::toString(
                static_cast<engine::Dictionary*>(unit->objectForKey("character_data"))->objectForKey("name"), "");
        };
        EXPECT_EQ(nameAt(4), count == 10 ? "u10" : "u5") << count << " units";
        EXPECT_EQ(nameAt(count - 1), count == 10 ? "u5" : "u9") << count << " units";
    }
}

TEST_F(BattleDataManagerTest, AStageWithoutAutoBattleTurnsAutoBattleOff)
{
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Set to 1 first, so that the later 0 must come from the conversion. Reading with -1 as the
    // default tells a stored 0 from a setting that is not there.
    settings->setIntegerForKey("autoBattleMode", 1);
    _manager->createStageDataWithJSON(parsed(R"({"is_auto_battle":1})"));
    EXPECT_EQ(settings->getIntegerForKey("autoBattleMode", -1), 1);
    // Converting a stage writes this user setting as a side effect. A missing is_auto_battle
    // counts as off, so the player's choice is overwritten with 0.
    _manager->createStageDataWithJSON(parsed("{}"));
    EXPECT_EQ(settings->getIntegerForKey("autoBattleMode", -1), 0);
}

TEST_F(BattleDataManagerTest, APartOfTheDocumentThatIsMissingGivesNoConversion)
{
    EXPECT_EQ(_manager->createAllDataFromJSON(), nullptr) << "no document";
    // Commands and units are present, though empty, so the missing battles key alone has to stop
    // the conversion.
    ASSERT_TRUE(_manager->saveBattleDataWithString(R"({"error_cd":0,"commands":{},"mys":[]})"));
    EXPECT_EQ(_manager->createAllDataFromJSON(), nullptr) << "no battles";
    // The casts bring dictionary and array pointers to one common type, which the braced list
    // needs in order to be looped over.
    for (auto* made : {static_cast<engine::Ref*>(_manager->createStageDataWithJSON(nullptr)),
                       static_cast<engine::Ref*>(_manager->createCommandsDataWithJSON(nullptr)),
                       static_cast<engine::Ref*>(_manager->createCharactersDataWithJSON(nullptr)),
                       static_cast<engine::Ref*>(_manager->createBattlesAndEnemiesDataWithJSON(nullptr))}) {
        EXPECT_EQ(made, nullptr);
    }
}

// ---- saving and restoring ------------------------------------------------------------------------

TEST_F(BattleDataManagerTest, AFullSaveIsRestoredToEqualRecords)
{
    Manager* battle = startedBattle();
    ASSERT_EQ(battle->getUnits()->count(), 2u);
    // Taken before saving, so it can serve twice: against the bytes in the files and against the
    // records of the resumed manager.
    std::map<int, std::string> before = fullSnapshot(battle);

    // With false the files are in place when the call returns, which the checks right after it
    // need. The default queues the writes instead, as the deletion test further down uses.
    ASSERT_TRUE(battle->saveAll(false));
    for (int id : kFullIds) {
        EXPECT_TRUE(exists(id)) << id;
        // The file holds exactly what its writer gave.
        EXPECT_EQ(battletest::canonical(fileContent(Manager::fileNameOfDataID(id))), before[id]) << id;
    }
    for (int id : kQuickIds) {
        EXPECT_FALSE(exists(id)) << id;
    }
    // The array files hold each record's own dictionary under the file's one key, in order.
    engine::Dictionary* units = fileContent(Manager::fileNameOfDataID(Manager::SAVE_DATA_UNITS));
    EXPECT_EQ(units->keys(), std::vector<std::string>{"mys"});
    auto* mys = DataConverter::toArrayObject(units->objectForKey("mys"));
    ASSERT_EQ(mys->count(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Compares with what the unit itself gives, so the file may not add, drop or reorder
        // anything around the records.
        EXPECT_EQ(battletest::canonical(mys->getObjectAtIndex(i)),
                  battletest::canonical(unitAt(battle, i)->saveData()->getDataDictionary()));
    }
    EXPECT_EQ(fileContent(Manager::fileNameOfDataID(Manager::SAVE_DATA_BATTLES))->keys(),
              std::vector<std::string>{"battles"});
    EXPECT_EQ(fileContent(Manager::fileNameOfDataID(Manager::SAVE_DATA_COMMANDS))->keys(),
              std::vector<std::string>{"commands"});

    EXPECT_TRUE(battle->isSaveDataOfMake());
    EXPECT_TRUE(battle->isSaveData());
    EXPECT_FALSE(battle->isSaveDataOfBattle()) << "no quick save yet";

    // Has no records of its own, so whatever it holds afterwards came from the files.
    Manager* resumed = Manager::create();
    engine::Dictionary* loaded = resumed->loadAll();
    setUpRecords(resumed, loaded);
    EXPECT_EQ(fullSnapshot(resumed), before);
    EXPECT_NE(loaded->objectForKey("party_data"), nullptr);
}

TEST_F(BattleDataManagerTest, AQuickSaveMidwayIsRestoredOverTheFullSave)
{
    Manager* battle = startedBattle();
    ASSERT_TRUE(battle->saveAll(false));
    const int secondUnitHP = unitAt(battle, 1)->getHP();

    // One unit and one enemy are changed and the rest left alone. The later comparison then shows
    // both that the changes are restored and that untouched records are not disturbed.
    unitAt(battle, 0)->setHP(321);
    enemyAt(battle, 0, 1)->setHP(12);
    ASSERT_TRUE(battle->saveAllFast(false));
    // Has to be taken before the HP is set to 1 below; it stands for the moment the quick files
    // were written.
    std::map<int, std::string> atQuickSave = fullSnapshot(battle);
    for (int id : kQuickIds) {
        EXPECT_TRUE(exists(id)) << id;
    }
    EXPECT_TRUE(battle->isSaveDataOfBattle());
    // A change after the last save is lost with the app.
    unitAt(battle, 0)->setHP(1);

    Manager* resumed = Manager::create();
    setUpRecords(resumed, resumed->loadAll());
    EXPECT_EQ(unitAt(resumed, 0)->getHP(), 321);
    EXPECT_EQ(unitAt(resumed, 1)->getHP(), secondUnitHP);
    EXPECT_EQ(enemyAt(resumed, 0, 1)->getHP(), 12);
    EXPECT_EQ(fullSnapshot(resumed), atQuickSave);

    // After a continue or the battle's end the quick files are gone and the full files rule.
    ASSERT_TRUE(battle->deleteAllFast());
    // The full files were written before the HP became 321, so that value could only come from a
    // quick file that was still read.
    Manager* fromFull = Manager::create();
    setUpRecords(fromFull, fromFull->loadAll());
    EXPECT_NE(unitAt(fromFull, 0)->getHP(), 321);
}

TEST_F(BattleDataManagerTest, AQuickArrayLongerThanTheFullOneIsNotMergedPastItsEnd)
{
    Manager* battle = startedBattle();
    engine::Array* setup = engine::Array::create();
    // Brings the saved unit into the form loading works with. The full list gets one unit and the
    // quick list two, so the second quick entry has no partner.
    setup->addObject(unitAt(battle, 0)->restoredLoadData(unitAt(battle, 0)->saveData()->getDataDictionary()));
    engine::Array* quick = engine::Array::create();
    for (std::size_t i = 0; i < 2; ++i) {
        quick->addObject(unitAt(battle, i)->saveDataFast()->getDataDictionary());
    }
    // The full list decides the length: entry 0 is merged and entry 1 is left out, which gives 1
    // and not 2.
    EXPECT_EQ(battle->restoreLoadDataOfUnitsFast(quick, setup)->count(), 1u);
    // Without quick data the same list comes back, not a copy, which the pointer comparison
    // checks.
    EXPECT_EQ(battle->restoreLoadDataOfUnitsFast(nullptr, setup), setup);
    EXPECT_EQ(battle->restoreLoadDataOfBattlesFast(nullptr, setup), setup);
}

TEST_F(BattleDataManagerTest, RecordsWithNothingToSaveLeaveTheirFilesAsTheyWere)
{
    // Must run before startedBattle, which fills this very manager and would give the writers
    // something to save.
    EXPECT_EQ(_manager->saveDataOfStage(), nullptr) << "a stage without a key";
    EXPECT_EQ(_manager->saveDataOfUnits(), nullptr);
    EXPECT_EQ(_manager->saveDataOfBattles(), nullptr);
    EXPECT_EQ(_manager->saveDataOfCommandsMaster(), nullptr);
    Manager* battle = startedBattle();
    EXPECT_EQ(battle->saveDataOfCommandsMasterFast(), nullptr);
    ASSERT_TRUE(battle->saveAll(false));
    const std::string stage = battletest::canonical(fileContent(Manager::fileNameOfDataID(Manager::SAVE_DATA_STAGE)));

    // A manager without records stands beside the files of a real battle. Its writers give null,
    // and that counts as nothing to do: the call succeeds and the old files must not be replaced
    // by empty ones.
    Manager* empty = Manager::create();
    EXPECT_TRUE(empty->saveFromDataIDs(
        {Manager::SAVE_DATA_STAGE, Manager::SAVE_DATA_UNITS, Manager::SAVE_DATA_COMMANDS_FAST}, false));
    EXPECT_EQ(battletest::canonical(fileContent(Manager::fileNameOfDataID(Manager::SAVE_DATA_STAGE))), stage);
    EXPECT_TRUE(exists(Manager::SAVE_DATA_UNITS));
}

// ---- the battle-start document and the resume checks ---------------------------------------------

TEST_F(BattleDataManagerTest, AReplyThatFailedIsNotKeptAndTheOldDocumentStays)
{
    ASSERT_TRUE(_manager->saveBattleDataWithString(R"({"error_cd":0,"key":"old"})"));
    // Four ways to fail: a code other than 0, no code at all, text that does not parse, and an
    // empty reply. The second shows that a missing error_cd is not taken for success.
    for (const char* reply : {R"({"error_cd":100,"key":"new"})", R"({"key":"new"})", "not json", ""}) {
        EXPECT_FALSE(_manager->saveBattleDataWithString(reply)) << reply;
    }
    ASSERT_NE(_manager->loadBattleJson(), nullptr);
    // The old key proves that the refused replies neither replaced nor deleted the kept document.
    EXPECT_EQ(_manager->loadBattleJson()->getStringByKey("key", ""), "old");
}

TEST_F(BattleDataManagerTest, MissingFilesMakeTheChecksFailCleanly)
{
    EXPECT_FALSE(_manager->isSaveJsonData());
    EXPECT_FALSE(_manager->isSaveData());
    EXPECT_FALSE(_manager->isSaveDataOfMake());
    EXPECT_FALSE(_manager->isSaveDataOfNoClearConnect());
    EXPECT_EQ(_manager->loadSaveDataOfStage(), nullptr);
    // Gives an empty dictionary and not null when the file is missing, unlike loadSaveDataOfStage
    // and loadAll.
    EXPECT_EQ(_manager->loadStageData()->count(), 0u);
    EXPECT_EQ(_manager->loadAll(), nullptr);

    Manager* battle = startedBattle();
    EXPECT_TRUE(battle->isSaveJsonData());
    EXPECT_FALSE(battle->isSaveData()) << "no saved stage yet";
    ASSERT_TRUE(battle->saveAll(false));

    struct Gone {
        int id;
        // Whether isSaveDataOfMake still holds once the file is gone.
        bool make;
    };
    // The party file is the one that may be missing; without commands, waves or units the resume
    // set counts as incomplete.
    for (Gone gone : {Gone{Manager::SAVE_DATA_PARTY, true}, Gone{Manager::SAVE_DATA_COMMANDS, false},
                      Gone{Manager::SAVE_DATA_BATTLES, false}, Gone{Manager::SAVE_DATA_UNITS, false}}) {
        // Saving again puts back the file removed in the turn before, so one file is missing at a
        // time.
        ASSERT_TRUE(battle->saveAll(false));
        std::remove(_dir.file(Manager::fileNameOfDataID(gone.id)).c_str());
        EXPECT_EQ(battle->isSaveDataOfMake(), gone.make) << "without file " << gone.id;
        EXPECT_TRUE(battle->isSaveData()) << "the stage alone can be resumed, file " << gone.id;
    }
    // Without the party file the resume set still loads.
    ASSERT_TRUE(battle->saveAll(false));
    std::remove(_dir.file(Manager::fileNameOfDataID(Manager::SAVE_DATA_PARTY)).c_str());
    engine::Dictionary* loaded = battle->loadAll();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->objectForKey("party_data"), nullptr);
}

// One damaged file and what the checks should say about it. The three flags are independent: a
// battle can pass isSaveData and still fail to load.
struct DamagedCase {
    const char* name;
    std::string file;
    // For the document file, a text that begins with '{' is saved through the normal writer; other
    // bytes are put into the file raw.
    std::string bytes;
    bool document;  // isSaveJsonData afterwards
    bool resumable; // isSaveData afterwards
    bool loads;     // loadAll gives the resume set
    // Text the log must contain, or null when the log is not checked.
    const char* failure;
};

// GoogleTest prints a parameter with this operator when it finds it in the type's namespace, so a
// failure shows the short name and not raw bytes.
std::ostream& operator<<(std::ostream& out, const DamagedCase& c)
{
    return out << c.name;
}

// The length is three bytes plus seven letters. The last hex escape ends at the g because that is
// no hex digit; a letter from a to f there would be read as part of the escape.
const std::string kScrambledNonsense = std::string("\x9c\x01\xffgarbage", 10);

class DamagedResumeFileTest : public BattleDataManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedResumeFileTest, FailsTheChecksCleanly)
{
    const DamagedCase& c = GetParam();
    Manager* battle = startedBattle();
    // Both sets are written, so the damage hits one file of an otherwise complete save. The log is
    // captured afterwards, which leaves out whatever the saving itself logs.
    ASSERT_TRUE(battle->saveAll(false));
    ASSERT_TRUE(battle->saveAllFast(false));
    testsupport::LogCapture log;

    // Two kinds of damage: a file that cannot be read, and a file that reads well but whose text
    // is refused. For the second the file has to be written properly, or the test would stop at
    // the first kind. front() needs bytes that are not empty.
    if (c.file == Manager::kBattleJsonFileName && c.bytes.front() == '{') {
        // A document file that reads, holding a text that is no battle-start reply.
        auto* document = engine::Dictionary::create();
        document->setObject(engine::String::create(c.bytes), "stage_data_dic");
        SaveData* data = SaveData::create(c.file);
        data->setData(document);
        ASSERT_TRUE(SaveDataManager::create()->saveAsEncription(data, false));
    } else {
        overwrite(c.file, c.bytes);
    }

    EXPECT_EQ(battle->isSaveJsonData(), c.document);
    EXPECT_EQ(battle->isSaveData(), c.resumable);
    engine::Dictionary* loaded = battle->loadAll();
    // loadAll reads the resume files and does not depend on the document, so the document rows
    // expect it to succeed although both checks before it fail.
    EXPECT_EQ(loaded != nullptr, c.loads);
    if (c.failure != nullptr) {
        EXPECT_TRUE(log.contains(c.failure)) << c.failure;
    }
}

// A bad document or stage file makes the battle not resumable. With bad commands, units or waves
// isSaveData still holds, because it looks at the document and the stage, and the fault shows when
// loadAll gives null. A bad quick file does no harm, since the full files are enough to load. The
// log texts are matched exactly as spelled here.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedResumeFileTest,
    ::testing::Values(
        DamagedCase{"DocumentBytes", Manager::kBattleJsonFileName, kScrambledNonsense, false, false, true, nullptr},
        DamagedCase{"DocumentNotJson", Manager::kBattleJsonFileName, "{not json", false, false, true, nullptr},
        DamagedCase{"DocumentFailedReply", Manager::kBattleJsonFileName, R"({"error_cd":100,"key":"b7e1d2"})", false,
                    false, true, nullptr},
        DamagedCase{"Stage", Manager::fileNameOfDataID(Manager::SAVE_DATA_STAGE), kScrambledNonsense, true, false,
                    false, "Failed load sttage data."},
        DamagedCase{"Commands", Manager::fileNameOfDataID(Manager::SAVE_DATA_COMMANDS), kScrambledNonsense, true, true,
                    false, "Failed load comands data."},
        DamagedCase{"Units", Manager::fileNameOfDataID(Manager::SAVE_DATA_UNITS), kScrambledNonsense, true, true, false,
                    "Failed load units data."},
        DamagedCase{"Battles", Manager::fileNameOfDataID(Manager::SAVE_DATA_BATTLES), kScrambledNonsense, true, true,
                    false, "Failed load battles data."},
        DamagedCase{"QuickUnits", Manager::fileNameOfDataID(Manager::SAVE_DATA_UNITS_FAST), kScrambledNonsense, true,
                    true, true, nullptr}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(BattleDataManagerTest, AStageFileOfAnotherBattleIsNotResumed)
{
    Manager* battle = startedBattle();
    // Makes isSaveDataOfNoClearConnect true at first. When it turns false below, the key that no
    // longer matches is the reason, not a battle that had not ended.
    battle->getStageData()->setBattleEnded(true);
    ASSERT_TRUE(battle->saveAll(false));
    ASSERT_TRUE(battle->saveAllFast(false));
    ASSERT_TRUE(battle->isSaveDataOfNoClearConnect());

    // A document of another battle beside the old files, as a deletion that failed would leave it.
    auto* document = engine::Dictionary::create();
    document->setObject(engine::String::create(R"({"error_cd":0,"key":"another"})"), "stage_data_dic");
    // Written straight through the save manager, because saveBattleDataWithString would delete the
    // old files and so remove the very situation to be tested.
    SaveData* data = SaveData::create(Manager::kBattleJsonFileName);
    data->setData(document);
    ASSERT_TRUE(SaveDataManager::create()->saveAsEncription(data, false));
    // The new document is fine by itself; the other checks fail because its key, "another", is not
    // the key in the saved stage.
    EXPECT_TRUE(battle->isSaveJsonData());
    EXPECT_FALSE(battle->isSaveDataOfMake());
    EXPECT_FALSE(battle->isSaveData());
    EXPECT_FALSE(battle->isTutorialOfSaveData());
    EXPECT_FALSE(battle->isSaveDataOfNoClearConnect());

    // Keeping a new battle's document deletes the old battle's resume set, quick files included.
    ASSERT_TRUE(battle->saveBattleDataWithString(R"({"error_cd":0,"key":"another"})"));
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) {
        EXPECT_FALSE(exists(id)) << id;
    }
}

TEST_F(BattleDataManagerTest, AnEndedBattleWaitsForItsResultUntilDeleted)
{
    Manager* battle = startedBattle();
    ASSERT_TRUE(battle->saveAll(false));
    EXPECT_TRUE(battle->isSaveData());
    EXPECT_TRUE(battle->isTutorialOfSaveData()) << "the fixture stage is a tutorial stage";
    EXPECT_FALSE(battle->isSaveDataOfNoClearConnect());

    ASSERT_TRUE(battle->saveAllFast(false));
    battle->getStageData()->setBattleEnded(true);
    // Writes just the stage file, which carries the ended flag; the other files keep the state of
    // the earlier save.
    ASSERT_TRUE(battle->saveWithDataID(Manager::SAVE_DATA_STAGE, false));
    // The quick files were written before the flag was set and would still describe a running
    // battle, so they have to go before the checks.
    ASSERT_TRUE(battle->deleteAllFast());
    EXPECT_FALSE(battle->isSaveData());
    EXPECT_TRUE(battle->isSaveDataOfNoClearConnect());

    // Takes the document along with the eight files, so neither a resume nor a waiting result is
    // left.
    EXPECT_TRUE(battle->deleteAll());
    EXPECT_FALSE(battle->isSaveDataOfNoClearConnect());
    EXPECT_FALSE(documentExists());
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) {
        EXPECT_FALSE(exists(id)) << id;
    }
}

// ---- deleting ------------------------------------------------------------------------------------

TEST_F(BattleDataManagerTest, ADeletionIsNeverUndoneByAWriteStillQueued)
{
    Manager* battle = startedBattle();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 5; ++i) {
            // Called without false, so the writes are queued. Ten calls per round make it likely
            // that some are still waiting when the deletion starts, and repeating the rounds gives
            // a late write more chances to show.
            battle->saveAll();
            battle->saveAllFast();
        }
        EXPECT_TRUE(battle->deleteAll()) << "round " << round;
        // Waits for the queued writers before looking. Without this a file written late could
        // appear after the checks had passed.
        SaveDataManager::drainWriters();
        EXPECT_FALSE(documentExists());
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) {
            EXPECT_FALSE(exists(id)) << "round " << round << ", file " << id;
        }
        // The deletion took the document too, so it is kept anew for the saves of the next round.
        ASSERT_TRUE(battle->saveBattleDataWithString(fileText(kDocumentPath)));
    }
}

TEST_F(BattleDataManagerTest, DeletingByIdRemovesOnlyQuickFilesAndTheCommandFile)
{
    struct Case {
        int id;
        // The id of the file expected to be gone afterwards. File ids start at 1, so 0 matches
        // none and all eight files must still be there.
        int removed; // 0: nothing
    };
    Manager* battle = startedBattle();
    // Ids 6 to 8 remove their own quick file, and 9 removes the command file, 4. Full ids such as
    // 1 and 5, and the unknown 0, remove nothing and still report success.
    for (Case c : {Case{6, 6}, Case{7, 7}, Case{8, 8}, Case{9, 4}, Case{1, 0}, Case{5, 0}, Case{0, 0}}) {
        // Both saves are repeated in each turn to bring back the file deleted by the case before.
        ASSERT_TRUE(battle->saveAll(false));
        ASSERT_TRUE(battle->saveAllFast(false));
        EXPECT_TRUE(battle->deleteWithDataID(c.id)) << c.id;
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) {
            EXPECT_EQ(exists(id), id != c.removed) << "deleting " << c.id << ", file " << id;
        }
    }
    EXPECT_TRUE(battle->deleteFromDataIDs({6, 7, 8}));
    EXPECT_FALSE(battle->isSaveDataOfBattle());
}

// ---- debug master files --------------------------------------------------------------------------

TEST_F(BattleDataManagerTest, DebugMasterFilesAreKeyedByIdAndHoldTexts)
{
    // One id is a number and the other a text; both end up as text keys, "7" and "8".
    ASSERT_TRUE(_manager->saveCharacterMasterDataWithString(R"([{"id":7,"name":"Aria","hp_default":900},{"id":"8"}])"));
    engine::Dictionary* characters =
        engine::PropertyList::readDictionaryFromFile(_dir.file(Manager::kCharacterMasterFileName));
    ASSERT_NE(characters, nullptr) << "written unscrambled";
    auto* aria = DataConverter::toDictionaryObject(characters->objectForKey("7"));
    ASSERT_NE(aria, nullptr);
    EXPECT_EQ(DataConverter::toString(aria->objectForKey("name"), ""), "Aria");
    EXPECT_EQ(DataConverter::toString(aria->objectForKey("hp_default"), ""), "900");
    // The default "?" would come back if the key were missing, so the empty result shows that the
    // key is there with an empty text.
    EXPECT_EQ(DataConverter::toString(aria->objectForKey("sboss_type"), "?"), "");
    EXPECT_EQ(DataConverter::toString(aria->objectForKey("description"), ""), "def");
    // The input gave three values; the other keys are filled with defaults, so each entry has the
    // same 15 keys.
    EXPECT_EQ(aria->count(), 15u);
    EXPECT_NE(characters->objectForKey("8"), nullptr);

    ASSERT_TRUE(_manager->saveCommandMasterDataWithString(R"([{"id":101,"name":"Flame Edge","wait":120}])"));
    engine::Dictionary* commands =
        engine::PropertyList::readDictionaryFromFile(_dir.file(Manager::kCommandMasterFileName));
    ASSERT_NE(commands, nullptr);
    auto* flame = DataConverter::toDictionaryObject(commands->objectForKey("101"));
    ASSERT_NE(flame, nullptr);
    // The number 120 from the document is stored as text, like the 900 above.
    EXPECT_EQ(DataConverter::toString(flame->objectForKey("wait"), ""), "120");
    EXPECT_EQ(DataConverter::toString(flame->objectForKey("message"), ""), "def");

    EXPECT_FALSE(_manager->saveCharacterMasterDataWithString("not json"));
    // The cast picks the overload that takes parsed JSON; a bare nullptr could also match one
    // taking a text. Null input is answered with false, as is text that does not parse.
    EXPECT_FALSE(_manager->saveCommandMasterDataWithString(static_cast<KWJSON*>(nullptr)));
}

} // namespace
