#include "WholeBattleFixture.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/ForEachCharacter.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "support/ResourcePack.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using wholebattle::Outcome;
using wholebattle::Script;

// Varied numbers, so a battle that read the list from another place would show it.
const std::vector<float> kPattern = {0.91f, 0.07f, 0.52f, 0.33f, 0.76f, 0.18f, 0.64f, 0.45f, 0.99f, 0.26f, 0.58f};

const Script kScript{{{1, {1, 0, 0, 0}}}, 0};

// The harder battle: Venom Strike twice and War Cry twice among the strikes.
const Script kHardScript{{{1, {1, 0, 0, 1, 0}}, {2, {1, 0, 0, 1, 0}}}, 0};
// Its shuffles and first read positions come from lrand48; one seed makes the battle the same one
// every run.
constexpr long kHardSeed = 4143;

// Numbers spread over [0, 1): the fractional parts of i times the golden ratio, 500 of them.
std::string spreadRandomList()
{
    std::vector<float> numbers;
    for (int i = 1; i <= 500; ++i) {
        numbers.push_back(static_cast<float>(std::fmod(i * 0.6180339887498949, 1.0)));
    }
    return wholebattle::repeatedRandomList(numbers);
}

// The kept result fields of the harder battle: "key = value" lines; '#' starts a comment.
std::map<std::string, std::string> hardExpectedFields()
{
    std::map<std::string, std::string> fields;
    std::istringstream lines(testsupport::testDataText("Battle/battle_whole_hard_expected.txt"));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t eq = line.find(" = ");
        if (line.empty() || line[0] == '#' || eq == std::string::npos) {
            continue;
        }
        fields[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return fields;
}

// Every field but those a resume may count again: the resumed start direction adds its frames to
// the battle time and the play time.
std::map<std::string, std::string> withoutReplayedTime(std::map<std::string, std::string> fields)
{
    fields.erase("total_time");
    fields.erase("play_time");
    return fields;
}

class BattleResumeTest : public wholebattle::WholeBattleTest {
protected:
    struct SavePoint {
        long long frame;
        Files files;
        std::map<int, int> turnsTaken;
        int continuesTaken;
        // How many turns of the turn log were played before the save.
        std::size_t turnsBefore = 0;
    };

    // One line per turn as it is queued: the actor, then every character's wait and AT status at
    // that moment. A resumed battle must play the turns after its save with the same lines.
    std::vector<std::string> _turnLog;

    void noteTurn()
    {
        BattleDataManager* data = system()->getDataManager();
        if (data == nullptr || system()->getReservedStep() != static_cast<int>(BStepID::BATTLE_IN_ACTION)) {
            return;
        }
        BattleActionData* action = data->getActionQueue()->getCurrentQueue();
        std::ostringstream line;
        line << std::setprecision(9) << (action != nullptr ? action->getActionCharaNumber() : 0) << ":";
        forEachCharacter(data->getAllCharactersOfStage(), [&](BattleCharacter* character) {
            line << " " << character->getCharacterNumber() << "=" << character->getWait() << "/"
                 << character->getATStatus();
        });
        _turnLog.push_back(line.str());
    }

    // Plays on to the web scene noting the turns; false when it got stuck.
    bool playNotingTurns(const Script& script)
    {
        _turnLog.clear();
        return play(script, 40000, [&](long long) {
            noteTurn();
            return true;
        });
    }

    // The turns of the uninterrupted log after a save point, and the first one a resumed log
    // played otherwise ("" when it played them all alike).
    static std::string firstOtherTurn(const std::vector<std::string>& reference, std::size_t from,
                                      const std::vector<std::string>& got)
    {
        for (std::size_t i = 0; from + i < reference.size() || i < got.size(); ++i) {
            const std::string expected = from + i < reference.size() ? reference[from + i] : "(none)";
            const std::string played = i < got.size() ? got[i] : "(none)";
            if (expected != played) {
                return "turn " + std::to_string(from + i) + ": expected " + expected + ", got " + played;
            }
        }
        return "";
    }

    void startWholeBattle()
    {
        startBattle(wholebattle::fixtureText("battle_whole.json"), wholebattle::repeatedRandomList(kPattern));
    }

    void startHardBattle()
    {
        engine::Random::srand48(kHardSeed);
        startBattle(wholebattle::fixtureText("battle_whole_hard.json"), spreadRandomList());
    }

    // What the running battle shows of the fixture's shape in this frame.
    struct Shape {
        bool twoReady = false;
        bool poison = false;
        bool buff = false;
    };
    Shape shapeNow() const
    {
        Shape shape;
        int ready = 0;
        BattleDataManager* data = system()->getDataManager();
        forEachCharacter(data->getAllCharactersOfStage(), [&](BattleCharacter* character) {
            const BattleCharacter::ATStatus status = character->getATStatus();
            ready += status == BattleCharacter::AT_STATUS_READY || status == BattleCharacter::AT_STATUS_QUEUED ||
                             status == BattleCharacter::AT_STATUS_EXECUTING
                         ? 1
                         : 0;
            shape.poison = shape.poison || character->isAddedAbnormalEffect();
            shape.buff = shape.buff || character->isAddedBuffEffect();
        });
        shape.twoReady = ready >= 2;
        return shape;
    }

    // A fresh battle on the files of that moment, the player remembering the turns played by then.
    void resumeFrom(const SavePoint& point)
    {
        replaceWritableFiles(point.files);
        _turnsTaken = point.turnsTaken;
        _continuesTaken = point.continuesTaken;
        restartBattle();
    }

    // Plays the started battle uninterrupted and keeps each moment its save files changed.
    std::vector<SavePoint> playNotingSavePoints(const Script& script, Shape* seen = nullptr)
    {
        std::vector<SavePoint> points;
        Files last;
        _turnLog.clear();
        EXPECT_TRUE(play(script, 40000, [&](long long frame) {
            if (seen != nullptr && system()->getDataManager() != nullptr) {
                const Shape now = shapeNow();
                seen->twoReady = seen->twoReady || now.twoReady;
                if (!points.empty() && (now.poison || now.buff)) {
                    seen->poison = seen->poison || now.poison;
                    seen->buff = seen->buff || now.buff;
                }
            }
            Files files = writableFiles();
            if (battleFilesOf(files) != battleFilesOf(last)) {
                points.push_back({frame, files, _turnsTaken, _continuesTaken, _turnLog.size()});
            }
            last = std::move(files);
            noteTurn();
            return true;
        }));
        return points;
    }

    // After the hand-over to the web scene: the stage says the battle ended with its result not
    // yet sent, which the web layer sends and then deletes the files; nothing of the quick set
    // is left to resume.
    void expectResultHandedOver(const std::string& where)
    {
        BattleDataManager* data = system()->getDataManager();
        EXPECT_FALSE(data->isSaveData()) << where;
        EXPECT_TRUE(data->isSaveDataOfNoClearConnect()) << where;
        for (const std::string& file : battleFiles()) {
            EXPECT_EQ(file.find("_fast"), std::string::npos) << where << ": " << file;
        }
    }

    // The files of the battle's full and quick save sets among the copies.
    static Files battleFilesOf(const Files& files)
    {
        Files battle;
        for (int id = BattleDataManager::SAVE_DATA_STAGE; id <= BattleDataManager::SAVE_DATA_COMMANDS_FAST; ++id) {
            const auto found = files.find(BattleDataManager::fileNameOfDataID(id));
            if (found != files.end()) {
                battle.insert(*found);
            }
        }
        return battle;
    }

    // The names of the files that one copy holds otherwise than the other, or not at all.
    static std::string differingFiles(const Files& got, const Files& expected)
    {
        std::string names;
        for (const auto& [name, content] : got) {
            const auto other = expected.find(name);
            names += other == expected.end() ? " " + name + " (not expected)" : other->second != content ? " " + name : "";
        }
        for (const auto& [name, content] : expected) {
            names += got.count(name) ? "" : " " + name + " (missing)";
        }
        return names;
    }

    // A valid end: the battle reached the web scene with one result of a known kind.
    static void expectValidEnd(const Outcome& got, const std::string& where)
    {
        EXPECT_TRUE(got.reachedWeb) << where;
        EXPECT_EQ(got.resultsWritten, 1) << where;
        const auto result = got.fields.find("result");
        ASSERT_NE(result, got.fields.end()) << where;
        EXPECT_TRUE(result->second == "1" || result->second == "2" || result->second == "9") << where;
    }
};

// For every frame after which the battle's save files changed, a battle set up again from the
// files of that moment and played with the same commands ends with the same rule fields, as long
// as the quick files carry the characters' read positions into the prepared list; a moment with
// only the full save draws new start positions, and then the battle must still end validly.
TEST_F(BattleResumeTest, EverySavePointResumesToTheUninterruptedResult)
{
    startWholeBattle();
    const std::vector<SavePoint> points = playNotingSavePoints(kScript);
    const Outcome reference = outcome();
    expectValidEnd(reference, "uninterrupted");
    ASSERT_GE(points.size(), 4u) << "the set-up's save, the quick saves of the turns, the next wave's";

    int replayed = 0;
    for (const SavePoint& point : points) {
        const std::string where = "resumed from the files of frame " + std::to_string(point.frame);
        resumeFrom(point);
        ASSERT_TRUE(play(kScript)) << where << ": stuck at "
                                   << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
        const Outcome got = outcome();
        expectValidEnd(got, where);
        if (!point.files.count(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_UNITS_FAST))) {
            continue;
        }
        ++replayed;
        EXPECT_EQ(firstDifference(ruleFields(reference.fields), ruleFields(got.fields)), "") << where;
    }
    EXPECT_GE(replayed, 3) << "save points with quick files";
}

// A battle killed at every 30th frame and set up again from whatever files were there reaches a
// result, writes it once, hands over to the web scene and leaves no quick save behind.
TEST_F(BattleResumeTest, KilledAtEveryThirtiethFrameTheResumedBattleEndsOnce)
{
    startWholeBattle();
    ASSERT_TRUE(play(kScript));
    const long long frames = outcome().frames;

    for (long long kill = 30; kill < frames; kill += 30) {
        const std::string where = "killed after frame " + std::to_string(kill);
        startWholeBattle();
        play(kScript, static_cast<int>(kill));
        const int writtenBefore = outcome().resultsWritten;
        restartBattle();
        // As the title decides: a battle whose files say it has ended is not set up again; its
        // written result waits for the web scene. (Killed before its first save, it starts again
        // from its document.)
        if (writtenBefore > 0 && !system()->getDataManager()->isSaveData()) {
            EXPECT_EQ(writtenBefore, 1) << where;
            EXPECT_FALSE(postedFields().empty()) << where;
            continue;
        }
        ASSERT_TRUE(play(kScript)) << where << ": stuck at "
                                   << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
        const Outcome got = outcome();
        EXPECT_TRUE(got.reachedWeb) << where;
        EXPECT_EQ(writtenBefore + got.resultsWritten, 1) << where << ": results written before and after the kill";
        EXPECT_FALSE(got.fields.empty()) << where;
        // The battle hands over its full set with the pending result; the web layer deletes it once
        // the server has taken the result. Nothing of the quick set may be left.
        for (const std::string& file : battleFiles()) {
            EXPECT_EQ(file.find("_fast"), std::string::npos) << where << ": " << file;
        }
    }
}

// The harder battle played uninterrupted: three units, four enemies over two waves with several
// start waits a side, numbers spread over [0, 1), two characters ready in one frame, a poison and
// a buff held across a save; it ends with the result fields kept beside its fixture.
TEST_F(BattleResumeTest, TheHarderBattlePlaysToItsKeptResultFields)
{
    Shape seen;
    startHardBattle();
    const std::vector<SavePoint> points = playNotingSavePoints(kHardScript, &seen);
    const Outcome reference = outcome();
    expectValidEnd(reference, "uninterrupted");
    EXPECT_EQ(firstDifference(hardExpectedFields(), reference.fields), "");
    EXPECT_TRUE(seen.twoReady) << "two characters ready in the same frame";
    EXPECT_TRUE(seen.poison) << "a poison held after a save";
    EXPECT_TRUE(seen.buff) << "a buff held after a save";
    EXPECT_GE(points.size(), 10u);
}

// Set up again from the files of every moment they changed and played on with the commands of the
// turns that follow, the harder battle ends with the same fields ("total_wait" too) and hands its
// result over.
TEST_F(BattleResumeTest, TheHarderBattleResumesFromEverySavePointToTheSameResult)
{
    startHardBattle();
    const std::vector<SavePoint> points = playNotingSavePoints(kHardScript);
    const std::vector<std::string> turns = _turnLog;
    const std::map<std::string, std::string> expected = withoutReplayedTime(hardExpectedFields());
    ASSERT_GE(points.size(), 10u);
    for (const SavePoint& point : points) {
        const std::string where = "resumed from the files of frame " + std::to_string(point.frame);
        resumeFrom(point);
        // Files that say the battle has ended are not set up again: their result waits for the
        // web scene.
        if (!system()->getDataManager()->isSaveData()) {
            EXPECT_EQ(firstDifference(expected, withoutReplayedTime(postedFields())), "") << where;
            continue;
        }
        ASSERT_TRUE(playNotingTurns(kHardScript))
            << where << ": stuck at " << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
        const Outcome got = outcome();
        expectValidEnd(got, where);
        EXPECT_EQ(firstOtherTurn(turns, point.turnsBefore, _turnLog), "") << where;
        EXPECT_EQ(firstDifference(expected, withoutReplayedTime(got.fields)), "") << where;
        expectResultHandedOver(where);
    }
}

// Killed after every 30th frame and set up again from whatever files were there, the harder
// battle ends with the same fields once. The player goes on with the turns after the last save;
// a battle killed before its first save starts again from its document and deals as it did.
TEST_F(BattleResumeTest, TheHarderBattleKilledAtEveryThirtiethFrameEndsWithTheSameResult)
{
    startHardBattle();
    const std::vector<SavePoint> points = playNotingSavePoints(kHardScript);
    const std::vector<std::string> turns = _turnLog;
    const long long frames = outcome().frames;
    const std::map<std::string, std::string> expected = withoutReplayedTime(hardExpectedFields());

    for (long long kill = 30; kill < frames; kill += 30) {
        const std::string where = "killed after frame " + std::to_string(kill);
        // Each run on an empty folder, so that a result found there is this run's.
        replaceWritableFiles({});
        startHardBattle();
        play(kHardScript, static_cast<int>(kill));
        const bool resultBefore = !postedFields().empty();
        // The files of the kill are those the uninterrupted run saw before its next frame.
        const SavePoint* last = nullptr;
        for (const SavePoint& point : points) {
            last = point.frame <= framesRun() ? &point : last;
        }
        engine::Random::srand48(kHardSeed);
        restartBattle();
        _turnsTaken = last != nullptr ? last->turnsTaken : std::map<int, int>{};
        if (!system()->getDataManager()->isSaveData() && resultBefore) {
            EXPECT_EQ(firstDifference(expected, withoutReplayedTime(postedFields())), "") << where;
            continue;
        }
        EXPECT_FALSE(resultBefore) << where << ": a battle whose result was written is not played again";
        ASSERT_TRUE(playNotingTurns(kHardScript))
            << where << ": stuck at " << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
        const Outcome got = outcome();
        EXPECT_EQ(got.resultsWritten, 1) << where;
        EXPECT_EQ(firstOtherTurn(turns, last != nullptr ? last->turnsBefore : 0, _turnLog), "") << where;
        EXPECT_EQ(firstDifference(expected, withoutReplayedTime(got.fields)), "") << where;
        expectResultHandedOver(where);
    }
}

// A kill while a quick save is queued: the harder battle is played again to the frame that posts a
// quick save changing several files, and its writer is stopped at one of that save's writes (its
// record first, then the files), as a process killed then leaves the folder. Set up again, the
// battle resumes from a whole save point: the previous one when the record had not landed, the new
// one (completed from the record by the first read) when it had; never from a mix. It then ends
// with the same fields and turns as the uninterrupted battle.
TEST_F(BattleResumeTest, AKillDuringAQueuedQuickSaveResumesFromAWholeSavePoint)
{
    startHardBattle();
    const std::vector<SavePoint> points = playNotingSavePoints(kHardScript);
    const std::vector<std::string> turns = _turnLog;
    const std::map<std::string, std::string> expected = withoutReplayedTime(hardExpectedFields());

    // The first quick save that changes several quick files and no file of the full set.
    const std::string unitsFast = BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_UNITS_FAST);
    std::size_t next = 0;
    for (std::size_t i = 1; i < points.size() && next == 0; ++i) {
        const Files before = battleFilesOf(points[i - 1].files);
        const Files after = battleFilesOf(points[i].files);
        int changed = 0;
        bool fullChanged = false;
        for (const auto& [name, content] : after) {
            const auto old = before.find(name);
            if (old == before.end() || old->second != content) {
                ++changed;
                fullChanged = fullChanged || (name.find("_fast") == std::string::npos && name.find("party") == std::string::npos);
            }
        }
        if (before.count(unitsFast) && changed >= 2 && !fullChanged) {
            next = i;
        }
    }
    ASSERT_NE(next, 0u) << "a quick save of several files";

    struct Kill {
        int atWrite;
        std::size_t resumedFrom;
    };
    for (const Kill& kill : {Kill{1, next - 1}, Kill{2, next}, Kill{3, next}}) {
        const std::string where = "killed at write " + std::to_string(kill.atWrite) + " of the quick save of frame " +
                                  std::to_string(points[next].frame);
        replaceWritableFiles({});
        startHardBattle();
        play(kHardScript, static_cast<int>(points[next].frame - 1 - framesRun()));
        ASSERT_EQ(framesRun(), points[next].frame - 1) << where;
        ASSERT_EQ(differingFiles(battleFilesOf(writableFiles()), battleFilesOf(points[next - 1].files)), "") << where;

        engine::FileUtils::getInstance()->setWritesStopAfter(kill.atWrite);
        play(kHardScript, 1);
        SaveDataManager::drainWriters();
        engine::FileUtils::getInstance()->setWritesStopAfter(0);

        const SavePoint& point = points[kill.resumedFrom];
        engine::Random::srand48(kHardSeed);
        restartBattle();
        _turnsTaken = point.turnsTaken;
        // As the title asks before it opens the battle; the read completes a save point left half
        // written.
        ASSERT_TRUE(system()->getDataManager()->isSaveData()) << where;
        EXPECT_EQ(differingFiles(battleFilesOf(writableFiles()), battleFilesOf(point.files)), "") << where;
        EXPECT_FALSE(SaveData::create(BattleDataManager::kSavePointRecordFileName)->isExist()) << where;

        ASSERT_TRUE(playNotingTurns(kHardScript))
            << where << ": stuck at " << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
        const Outcome got = outcome();
        EXPECT_EQ(got.resultsWritten, 1) << where;
        EXPECT_EQ(firstOtherTurn(turns, point.turnsBefore, _turnLog), "") << where;
        EXPECT_EQ(firstDifference(expected, withoutReplayedTime(got.fields)), "") << where;
        expectResultHandedOver(where);
    }
}

// The quick files that the records' plain values give are byte for byte the scrambled property
// lists of the records' engine dictionaries (what the quick save wrote before, and what a resume
// reads), at every 15th frame of the harder battle while it runs: characters with buffs, poisons
// and icon places, the stage, the wave and the party; written through the writer's thread and at
// once.
TEST_F(BattleResumeTest, TheQuickFilesHoldTheBytesOfTheRecordsDictionaries)
{
    startHardBattle();
    int compared = 0;
    bool threaded = false;
    std::set<std::string> keysSeen;
    ASSERT_TRUE(play(kHardScript, 40000, [&](long long frame) {
        BattleDataManager* data = system()->getDataManager();
        if (frame % 15 != 0 || data == nullptr || data->getStageData() == nullptr ||
            data->getStageData()->isBattleEnded()) {
            return true;
        }
        // The headless screen places no AT icons; a poisoned character's icon place is saved too.
        forEachCharacter(data->getAllCharactersOfStage(), [](BattleCharacter* character) {
            if (character->isAddedAbnormalEffect()) {
                character->setIconPos(engine::Vec2(12.5f, 30.25f));
            }
        });
        threaded = !threaded;
        EXPECT_TRUE(data->saveAllFast(threaded)) << frame;
        SaveDataManager::drainWriters();
        for (SaveData* records : {data->saveDataOfStageFast(), data->saveDataOfUnitsFast(),
                                  data->saveDataOfBattlesFast(), data->saveDataOfPartyData()}) {
            if (records == nullptr) {
                continue;
            }
            const std::optional<std::string> xml = engine::PropertyList::toXml(records->getDataDictionary());
            EXPECT_TRUE(xml.has_value());
            std::vector<unsigned char> expected(xml->begin(), xml->end());
            KWFileUtils::bitXor(expected.data(), expected.size());
            const engine::Data onDisk = engine::FileUtils::getInstance()->getDataFromFile(records->getFullPath());
            EXPECT_TRUE(onDisk == engine::Data(std::move(expected)))
                << "frame " << frame << ": " << records->getFileName();
            ++compared;
            for (const char* key : {"buff_effects", "abnormal_effects", "icon_pos", "combo_data", "vss"}) {
                if (xml->find(std::string("<key>") + key + "</key>") != std::string::npos) {
                    keysSeen.insert(key);
                }
            }
        }
        return true;
    }));
    EXPECT_GE(compared, 40);
    EXPECT_EQ(keysSeen, (std::set<std::string>{"buff_effects", "abnormal_effects", "icon_pos", "combo_data", "vss"}));
}

// A kill amid the continue's save: the continue fixture is played again to the frame that takes
// the continue, and its writes are stopped at each write of that frame in turn, as a process
// killed then leaves its folder. Once the first read has completed the save point, the folder
// holds either the files from before the continue (its quick files too) or the full set after it
// without quick files, never the new full set under quick files of before; set up again, the
// battle plays to a valid end.
TEST_F(BattleResumeTest, AKillDuringTheContinuesSaveLeavesOneSavePoint)
{
    const Script script{{}, 1};
    auto startContinueBattle = [&] {
        engine::Random::srand48(kHardSeed);
        startBattle(wholebattle::fixtureText("battle_whole_continue.json"), wholebattle::constantRandomList(0.5f));
    };
    auto continues = [] { return engine::UserDefault::getInstance()->getIntegerForKey("battleContinueCount", 0); };
    startContinueBattle();
    Files last;
    Files beforeContinue;
    Files afterContinue;
    long long continueFrame = 0;
    ASSERT_TRUE(play(script, 40000, [&](long long frame) {
        Files files = battleFilesOf(writableFiles());
        if (continueFrame == 0 && continues() > 0) {
            continueFrame = frame;
            beforeContinue = last;
            afterContinue = files;
        }
        last = std::move(files);
        return true;
    }));
    ASSERT_NE(continueFrame, 0) << "the fixture takes a continue";
    const std::string unitsFast = BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_UNITS_FAST);
    ASSERT_TRUE(beforeContinue.count(unitsFast)) << "quick files before the continue";
    for (const auto& [name, content] : afterContinue) {
        EXPECT_EQ(name.find("_fast"), std::string::npos) << name << " after the continue";
    }

    bool resumedBefore = false;
    bool resumedAfter = false;
    for (int write = 1; write <= 12; ++write) {
        const std::string where = "killed at write " + std::to_string(write) + " of the continue's frame";
        replaceWritableFiles({});
        engine::UserDefault::destroyInstance();
        startContinueBattle();
        play(script, static_cast<int>(continueFrame - 1 - framesRun()));
        ASSERT_EQ(framesRun(), continueFrame - 1) << where;
        ASSERT_EQ(differingFiles(battleFilesOf(writableFiles()), beforeContinue), "") << where;

        engine::FileUtils::getInstance()->setWritesStopAfter(write);
        _continuesTaken = 0;
        play(script, 1);
        SaveDataManager::drainWriters();
        engine::FileUtils::getInstance()->setWritesStopAfter(0);

        BattleDataManager::completeSavePoint();
        const Files files = battleFilesOf(writableFiles());
        const bool before = differingFiles(files, beforeContinue).empty();
        const bool after = differingFiles(files, afterContinue).empty();
        EXPECT_TRUE(before || after) << where << ": against the files before:" << differingFiles(files, beforeContinue)
                                     << "; after:" << differingFiles(files, afterContinue);
        EXPECT_FALSE(SaveData::create(BattleDataManager::kSavePointRecordFileName)->isExist()) << where;
        resumedBefore = resumedBefore || before;
        resumedAfter = resumedAfter || after;

        restartBattle();
        _continuesTaken = after ? 1 : 0;
        ASSERT_TRUE(play(script, 40000))
            << where << ": stuck at " << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
        expectValidEnd(outcome(), where);
    }
    EXPECT_TRUE(resumedBefore);
    EXPECT_TRUE(resumedAfter);
}

} // namespace
