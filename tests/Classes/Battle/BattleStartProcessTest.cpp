/*
 * Drives the step-by-step loaders of a battle: one reads the web document, one the files of a
 * resumed battle, and one turns the loaded parts into the data manager's records. A test first
 * puts files in its folder, then gives a processor its keys, steps it to the end, and looks at the
 * loaded dictionary, the files, the log and the step reserved in the shared battle system. A
 * reserved step of 0 goes with a load that went through, kFailedLoadData with one given up. The
 * failure tables pin the exact step count, so they depend on the order in which the helpers add
 * their keys.
 */
#include "Battle/BattleCacheCreator.h"
#include "Battle/BattleClearTimeSource.h"
#include "Battle/BattleDataInitializer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleFormationSource.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/JSONDataInitializer.h"
#include "Battle/PartyData.h"
#include "Battle/SaveDataInitializer.h"
#include "Battle/System.h"
#include "BattleManagerFixture.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"
#include "support/KeptBattle.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Manager = BattleDataManager;

// Compared with the reserved step after a load that was given up; the tests of successful loads
// expect 0 there instead.
constexpr int kFailedLoadData = 40;

// The fixture document with one text replaced by another; empty (no document) when the fixture
// has no such text, so a case that lost its edit cannot pass as the whole fixture.
std::string fixtureWith(const std::string& from, const std::string& to)
{
    // This is a copy, so an edit reaches only the caller's text. Only the first match is replaced:
    // where several units share a text, the later ones keep it.
    std::string text = battletest::battleStartText();
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return {};
    }
    return text.replace(at, from.size(), to);
}

// The battle-start document as the web layer keeps it, whatever its text: {"stage_data_dic": text}.
void keepDocument(const std::string& text)
{
    // The document goes in as one string, not as a parsed dictionary; parsing it is the reader's
    // first step, so even broken JSON can be kept here.
    auto* document = engine::Dictionary::create();
    document->setObject(engine::String::create(text), "stage_data_dic");
    // A failed ASSERT leaves only this function, not the test that called it, and it compiles only
    // because the function returns void.
    ASSERT_TRUE(testsupport::writeBattleFile(Manager::kBattleJsonFileName, document));
}

// The readers in the battle's own system, each test in a fresh writable folder.
class BattleStartProcessTest : public battletest::BattleManagerTest {
protected:
    // The JSON reader with the keys the data manager gives it.
    static JSONDataInitializer* jsonReader()
    {
        JSONDataInitializer* reader = JSONDataInitializer::create();
        // The order of the keys is the order of the steps. With the root read first, stage data is
        // step 2, commands 3, units 4 and waves 5, the numbers the broken-document table expects.
        // The random list stays last, so that its missing file proves the rest was abandoned.
        reader->addWithKeys({"stage_data_dic", "commands", "mys", "battles", BattleFormationSource::FILE_NAME,
                             BattleClearTimeSource::FILE_NAME, PreparedRandom::kFileName});
        return reader;
    }
    static SaveDataInitializer* saveReader()
    {
        SaveDataInitializer* reader = SaveDataInitializer::create();
        // This reader has no root step, so the first key is step 1. The party data comes after the
        // four parts a resume cannot do without.
        reader->addWithKeys({"stage_data_dic", "commands", "mys", "battles", "party_data", PreparedRandom::kFileName});
        return reader;
    }

    // Steps the processor until it completes (at most `limit` steps); the number of steps taken.
    static int run(OrderProcessor* processor, int limit = 20)
    {
        // The limit keeps a processor that never completes from hanging the test run. It is well
        // above the longest sequence here, eight steps, so a result of 20 shows up as a wrong
        // count. A processor that is already completed gives 0.
        int steps = 0;
        while (!processor->isCompleted() && steps < limit) {
            processor->execute();
            ++steps;
        }
        return steps;
    }

    // The step reserved by the battle system.
    static int reservedStep() { return Battle::System::sharedSystem()->getReservedStep(); }
};

// ---- reading a new battle ---------------------------------------------------------------------

TEST_F(BattleStartProcessTest, AFullDocumentIsReadPartByPartWithItsSideFiles)
{
    // The new parts go in front of the "sbosses" key, and the replacement ends with that key
    // again, so nothing of the fixture is lost.
    keepDocument(fixtureWith(R"("sbosses")", R"("formation": [{"party": [[{"x": "1", "y": "2"}]]}],
        "time": {"best": "61", "enable": "1"}, "sbosses")"));
    JSONDataInitializer* reader = jsonReader();

    // One root step and seven keys make 8.
    EXPECT_EQ(run(reader), 8) << "the root, then one step per key";
    EXPECT_EQ(reservedStep(), 0);
    ASSERT_NE(reader->getRootJson(), nullptr);
    engine::Dictionary* loaded = reader->getLoadedData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(dynamic_cast<engine::Dictionary*>(loaded->objectForKey("stage_data_dic")), nullptr);
    // The loaded parts must be arrays whatever shape the document gives them; the broken-document
    // cases, for one, write the commands as an object keyed by id.
    for (const char* key : {"commands", "mys", "battles"}) {
        auto* part = dynamic_cast<engine::Array*>(loaded->objectForKey(key));
        ASSERT_NE(part, nullptr) << key;
        EXPECT_GT(part->count(), 0u) << key;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist(_dir.file(BattleFormationSource::FILE_NAME)));
    // Loading the file through its own source shows that it can be read back, which its mere
    // existence would not.
    BattleClearTimeSource clearTime;
    ASSERT_TRUE(clearTime.load());
    EXPECT_TRUE(files->isFileExist(_dir.file(PreparedRandom::kFileName)));
    EXPECT_EQ(PreparedRandom::getInstance()->size(), PreparedRandom::kCapacity);
}

// Formation and clear time are optional: without them the load still ends with a reserved step of
// 0, whereas missing commands, units or waves make it fail.
TEST_F(BattleStartProcessTest, ADocumentWithoutFormationOrClearTimeWritesNeitherFile)
{
    keepDocument(battletest::battleStartText());
    run(jsonReader());

    EXPECT_EQ(reservedStep(), 0);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(_dir.file(BattleFormationSource::FILE_NAME)));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(_dir.file(BattleClearTimeSource::FILE_NAME)));
}

// `stageId` is the whole text that takes the place of the fixture's quest id entry, key included,
// so a case can change the key, the value or the type of the value. `questThree` is the flag
// expected afterwards.
struct QuestThreeCase {
    // Used as the suffix of the generated test name, so it must be unique in its table and hold
    // only letters, digits and underscores.
    const char* name;
    std::string stageId;
    bool questThree;
};

// GoogleTest finds this by its parameter type and prints the name in failure messages instead of
// the bytes of the struct.
void PrintTo(const QuestThreeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture is already a test class, so only the parameter interface is added to it.
class QuestThreeTest : public BattleStartProcessTest, public ::testing::WithParamInterface<QuestThreeCase> {};

// The flag has to be written for both outcomes: a quest that is not the third must store false,
// not leave an older true standing.
TEST_P(QuestThreeTest, IsStoredTrueOnlyForTheThirdOpeningQuest)
{
    keepDocument(fixtureWith(R"("m_quest_stage_id": "11101110103")", GetParam().stageId));
    // Storing the opposite of the expected value first catches a reader that writes nothing. The
    // opposite is also the default of the later lookup, so a missing entry fails as well.
    engine::UserDefault::getInstance()->setBoolForKey("questThree", !GetParam().questThree);
    JSONDataInitializer* reader = jsonReader();
    // Two steps are enough: the first reads the root, the second the stage data, and the flag must
    // be stored by then.
    reader->execute();
    reader->execute();

    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("questThree", !GetParam().questThree),
              GetParam().questThree);
}

// The id counts both as text and as a number, while an id that differs in its last digit, or none
// at all, gives false. The first case replaces the text with itself and so runs on the unchanged
// fixture.
INSTANTIATE_TEST_SUITE_P(
    StageIds, QuestThreeTest,
    ::testing::Values(QuestThreeCase{"TheThirdQuest", R"("m_quest_stage_id": "11101110103")", true},
                      QuestThreeCase{"TheSameIdAsANumber", R"("m_quest_stage_id": 11101110103)", true},
                      QuestThreeCase{"AnotherQuest", R"("m_quest_stage_id": "11101110104")", false},
                      QuestThreeCase{"NoQuestId", R"("no_quest_stage_id": "11101110103")", false}),
    [](const ::testing::TestParamInfo<QuestThreeCase>& info) { return info.param.name; });

// A document the battle cannot be played from ends in the failed-load step at the step that finds
// it, and nothing after that step runs: the set-up never works on half a document.
struct BrokenDocumentCase {
    const char* name;
    // Empty: no document file at all.
    std::string text;
    // The steps taken until the reader gave up.
    int steps;
    // Tells apart cases that stop at the same step: a document without units and one with only
    // empty units both end at step 4, but with different messages.
    const char* message;
};

void PrintTo(const BrokenDocumentCase& c, std::ostream* out)
{
    *out << c.name;
}

class BrokenDocumentTest : public BattleStartProcessTest, public ::testing::WithParamInterface<BrokenDocumentCase> {};

TEST_P(BrokenDocumentTest, EndsInTheFailedLoadStepAndAbandonsTheRest)
{
    const BrokenDocumentCase& c = GetParam();
    // An edit that finds no match also arrives here as empty text. NoCommands, for example, would
    // then stop at step 1 instead of 3 and fail on the count.
    if (!c.text.empty()) {
        keepDocument(c.text);
    }
    // Has to exist before the reader runs, so that the message logged on failure is captured.
    testsupport::LogCapture log;
    JSONDataInitializer* reader = jsonReader();

    // Giving up counts as completion: the loop in `run` ends by itself at the failing step, well
    // before its limit.
    EXPECT_EQ(run(reader), c.steps);
    EXPECT_TRUE(reader->isCompleted());
    EXPECT_TRUE(reader->getProcesses().empty()) << "every key left is abandoned";
    EXPECT_EQ(reservedStep(), kFailedLoadData);
    EXPECT_TRUE(log.contains(c.message)) << c.message;
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(_dir.file(PreparedRandom::kFileName)))
        << "the last key never ran";
}

// Parsing and acceptance both belong to step 1, so valid JSON with an error code of 5 gets the
// same message as text cut off in the middle. A wrong wave count passes the stage step and is
// found only at step 5, where the waves themselves are read: the fixture has 2, so 3, 1,
// 2147483647, 0 and -2 all fail there.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenDocumentTest,
    ::testing::Values(
        BrokenDocumentCase{"NoDocument", "", 1, "Load stage data is null."},
        BrokenDocumentCase{"NotJson", "{\"error_cd\": 0, \"key\": ", 1, "Json root is null."},
        BrokenDocumentCase{"NotAccepted", R"({"error_cd": 5, "key": "k", "mys": [{"hp": 1}]})", 1,
                           "Json root is null."},
        BrokenDocumentCase{"NoCommands", fixtureWith(R"("commands")", R"("no_commands")"), 3, "Json commands is null."},
        BrokenDocumentCase{"NoUnits", fixtureWith(R"("mys")", R"("no_mys")"), 4, "Json units is null."},
        BrokenDocumentCase{"OnlyEmptyUnits", R"({"error_cd": 0, "key": "k", "commands": {}, "mys": [{}],
            "battles": [{"vss": [{"hp": 10}]}]})",
                           4, "Units data is null."},
        BrokenDocumentCase{"NoWaves", fixtureWith(R"("battles")", R"("no_battles")"), 5, "Json battles is null."},
        BrokenDocumentCase{"EmptyWaves",
                           R"({"error_cd": 0, "key": "k", "commands": {"1": {"id": 1}}, "mys": [{"hp": 1}],
            "battles": []})",
                           5, "Battle & Enemies data is null."},
        // A wave count that does not match the waves would walk past them or end before them.
        BrokenDocumentCase{"MoreWavesCountedThanGiven", fixtureWith(R"("battle_count": 2)", R"("battle_count": 3)"), 5,
                           "The battle count does not match the waves."},
        BrokenDocumentCase{"FewerWavesCounted", fixtureWith(R"("battle_count": 2)", R"("battle_count": 1)"), 5,
                           "The battle count does not match the waves."},
        BrokenDocumentCase{"HugeWaveCount", fixtureWith(R"("battle_count": 2)", R"("battle_count": 2147483647)"), 5,
                           "The battle count does not match the waves."},
        BrokenDocumentCase{"ZeroWaveCount", fixtureWith(R"("battle_count": 2)", R"("battle_count": 0)"), 5,
                           "The battle count does not match the waves."},
        BrokenDocumentCase{"NegativeWaveCount", fixtureWith(R"("battle_count": 2)", R"("battle_count": -2)"), 5,
                           "The battle count does not match the waves."},
        // A unit that could never act would leave a battle walking on for ever.
        BrokenDocumentCase{
            "AUnitWithOnlyUnknownCommands",
            fixtureWith(R"("m_command_id1": "101")", R"("m_command_id1": "9999", "m_command_id2": 8888)"), 4,
            "A unit has no command the battle knows."}),
    [](const ::testing::TestParamInfo<BrokenDocumentCase>& info) { return info.param.name; });

// Here the file exists but lacks its text entry, and the reader is driven by the data manager
// instead of by `run`.
TEST_F(BattleStartProcessTest, ADocumentWithoutItsTextFailsInTheFirstFrameOfTheSetUp)
{
    ASSERT_TRUE(testsupport::writeBattleFile(Manager::kBattleJsonFileName, engine::Dictionary::create()));
    _manager->initBattleData();
    // Brings the manager to the loading phase without assuming how many calls the earlier phases
    // take.
    while (_manager->getDataSettingPhase() != Manager::PHASE_LOADING) {
        _manager->settingBattleData();
    }
    // One more call lets the reader take its first step, which already fails; the phase must then
    // stay where it is.
    _manager->settingBattleData();

    EXPECT_EQ(reservedStep(), kFailedLoadData);
    auto* reader = dynamic_cast<JSONDataInitializer*>(_manager->getDataInitializer());
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->isCompleted());
    EXPECT_EQ(reader->getLoadedData(), nullptr);
    EXPECT_EQ(_manager->getDataSettingPhase(), Manager::PHASE_LOADING) << "nothing is built";
}

// ---- reading a resumed battle -----------------------------------------------------------------

TEST_F(BattleStartProcessTest, AResumedBattleIsReadFromItsFilesWithoutAPartyFile)
{
    setUpFromFixture();
    // Created only to learn the full path of the party file. The result of the removal is not
    // checked, because what the test needs is that the file is absent, which the next assertion
    // makes sure of.
    SaveData* party = SaveData::create(Manager::fileNameOfDataID(Manager::SAVE_DATA_PARTY));
    engine::FileUtils::getInstance()->removeFile(party->getFullPath());
    ASSERT_FALSE(party->isExist());
    // Drops the shared list, so that the full one found at the end is not simply left over from
    // the set-up.
    PreparedRandom::destroy();

    SaveDataInitializer* reader = saveReader();
    // Six keys and no root step make 6.
    EXPECT_EQ(run(reader), 6);

    EXPECT_EQ(reservedStep(), 0);
    engine::Dictionary* loaded = reader->getLoadedData();
    EXPECT_NE(dynamic_cast<engine::Dictionary*>(loaded->objectForKey("stage_data_dic")), nullptr);
    for (const char* key : {"commands", "mys", "battles"}) {
        auto* part = dynamic_cast<engine::Array*>(loaded->objectForKey(key));
        ASSERT_NE(part, nullptr) << key;
        EXPECT_GT(part->count(), 0u) << key;
    }
    // A missing party file is tolerated: its step finishes and just leaves the key out, so whoever
    // uses the loaded data has to expect null here.
    EXPECT_EQ(loaded->objectForKey("party_data"), nullptr);
    EXPECT_EQ(PreparedRandom::getInstance()->size(), PreparedRandom::kCapacity) << "the battle's own list";
}

TEST_F(BattleStartProcessTest, AResumedBattleTakesItsQuickSaveOverTheFullSave)
{
    setUpFromFixture();
    // Changed after the set-up, so the value 7 has to come from the save on the next line.
    _manager->getUnitByNumber(1)->setHP(7);
    ASSERT_TRUE(_manager->saveAllFast(false));

    SaveDataInitializer* reader = saveReader();
    run(reader);
    auto* units = dynamic_cast<engine::Array*>(reader->getLoadedData()->objectForKey("mys"));
    ASSERT_NE(units, nullptr);

    // The units are set up again from the loaded array, since the HP lives in the records and not
    // in the array itself.
    _manager->setupUnitsWithData(units);
    EXPECT_EQ(_manager->getUnitByNumber(1)->getHP(), 7);
}

// `dataId` selects the file to delete, and `steps` is the position of its key in `saveReader`,
// because reading stops at the step that misses its file.
struct MissingResumeFileCase {
    const char* name;
    int dataId;
    int steps;
    const char* message;
};

void PrintTo(const MissingResumeFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class MissingResumeFileTest : public BattleStartProcessTest,
                              public ::testing::WithParamInterface<MissingResumeFileCase> {};

TEST_P(MissingResumeFileTest, EndsInTheFailedLoadStepAndAbandonsTheRest)
{
    setUpFromFixture();
    SaveData* file = SaveData::create(Manager::fileNameOfDataID(GetParam().dataId));
    // Asserted, unlike the removal of the party file: if the set-up had not written this file, the
    // case would say nothing about losing it.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(file->getFullPath()));
    testsupport::LogCapture log;

    SaveDataInitializer* reader = saveReader();
    EXPECT_EQ(run(reader), GetParam().steps);

    EXPECT_EQ(reservedStep(), kFailedLoadData);
    EXPECT_TRUE(reader->getProcesses().empty());
    EXPECT_TRUE(log.contains(GetParam().message));
    // The loaded dictionary still exists after a failed resume, unlike after a web document
    // without its text, where it is null.
    EXPECT_EQ(reader->getLoadedData()->objectForKey("party_data"), nullptr) << "never reached";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissingResumeFileTest,
    ::testing::Values(MissingResumeFileCase{"Stage", Manager::SAVE_DATA_STAGE, 1, "Failed load sttage data."},
                      MissingResumeFileCase{"Commands", Manager::SAVE_DATA_COMMANDS, 2, "Failed load comands data."},
                      MissingResumeFileCase{"Units", Manager::SAVE_DATA_UNITS, 3, "Failed load units data."},
                      MissingResumeFileCase{"Waves", Manager::SAVE_DATA_BATTLES, 4, "Failed load battles data."}),
    [](const ::testing::TestParamInfo<MissingResumeFileCase>& info) { return info.param.name; });

// ---- handing the read data to the data manager -------------------------------------------------

TEST_F(BattleStartProcessTest, TheSetUpProcessBuildsTheRecordsOnePartPerStep)
{
    // The reader must have finished before its dictionary is handed on, as the set-up process
    // builds its records from that data.
    keepDocument(battletest::battleStartText());
    JSONDataInitializer* reader = jsonReader();
    run(reader);
    BattleDataInitializer* setup = BattleDataInitializer::create();
    setup->setSetupData(reader->getLoadedData());
    // The unknown key shows that a name the process does not know uses up a step and stops
    // nothing. Eight keys make eight steps: 1 for the stage, 2 for commands and units, 5 for the
    // rest.
    setup->addWithKeys(
        {"stage_data_dic", "commands", "mys", "battles", "unknown", "combo_data", "drop_item", "party_data"});

    setup->execute();
    // Checking between the steps proves that each part is built in its own step: the stage is
    // there while the units are still empty.
    EXPECT_EQ(_manager->getStageData()->getBattleCount(), 2);
    EXPECT_EQ(_manager->getUnits()->count(), 0u);
    setup->execute();
    setup->execute();
    EXPECT_EQ(_manager->getUnits()->count(), 2u);
    EXPECT_EQ(_manager->getBattles()->count(), 0u);
    EXPECT_EQ(run(setup), 5) << "the waves, the unknown key and the last three";
    EXPECT_EQ(_manager->getBattles()->count(), 2u);
    EXPECT_NE(_manager->getCommandMasterDataByID(205), nullptr);
    // The reader is given no key for drop items, yet the set-up fills their settings; without
    // set-up data they stay empty, as the next test shows.
    EXPECT_FALSE(_manager->getDropItemConfigs().empty());
}

// `setSetupData` is left out on purpose: the process must still use up its seven keys and
// complete, or a caller waiting for completion would never go on.
TEST_F(BattleStartProcessTest, WithoutSetUpDataEveryStepIsFinishedDoingNothing)
{
    BattleDataInitializer* setup = BattleDataInitializer::create();
    setup->addWithKeys({"stage_data_dic", "commands", "mys", "battles", "combo_data", "drop_item", "party_data"});

    EXPECT_EQ(run(setup), 7);
    EXPECT_EQ(_manager->getUnits()->count(), 0u);
    EXPECT_TRUE(_manager->getDropItemConfigs().empty());
}

TEST_F(BattleStartProcessTest, TheCacheStepIsFinishedInOneStep)
{
    BattleCacheCreator* cache = BattleCacheCreator::create();
    // The second key is not a cache step, but it is used up in one step as well, so two keys take
    // 2.
    cache->addWithKeys({BattleCacheCreator::PROCESS_COMMAND_CACHE, "other"});
    EXPECT_EQ(run(cache), 2);
    // A command without direction data caches nothing and fails nothing.
    cache->createCommandCache(999);
}

} // namespace
