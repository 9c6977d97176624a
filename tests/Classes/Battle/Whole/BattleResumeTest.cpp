#include "WholeBattleFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wholebattle::Outcome;
using wholebattle::Script;

// Varied numbers, so a battle that read the list from another place would show it.
const std::vector<float> kPattern = {0.91f, 0.07f, 0.52f, 0.33f, 0.76f, 0.18f, 0.64f, 0.45f, 0.99f, 0.26f, 0.58f};

const Script kScript{{{1, {1, 0, 0, 0}}}, 0};

class BattleResumeTest : public wholebattle::WholeBattleTest {
protected:
    struct SavePoint {
        long long frame;
        Files files;
        std::map<int, int> turnsTaken;
        int continuesTaken;
    };

    void startWholeBattle()
    {
        startBattle(wholebattle::fixtureText("battle_whole.json"), wholebattle::repeatedRandomList(kPattern));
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
    std::vector<SavePoint> points;
    Files last;
    ASSERT_TRUE(play(kScript, 20000, [&](long long frame) {
        Files now = writableFiles();
        if (battleFilesOf(now) != battleFilesOf(last)) {
            points.push_back({frame, now, _turnsTaken, _continuesTaken});
        }
        last = std::move(now);
        return true;
    }));
    const Outcome reference = outcome();
    expectValidEnd(reference, "uninterrupted");
    ASSERT_GE(points.size(), 4u) << "the set-up's save, the quick saves of the turns, the next wave's";

    int replayed = 0;
    for (const SavePoint& point : points) {
        const std::string where = "resumed from the files of frame " + std::to_string(point.frame);
        replaceWritableFiles(point.files);
        _turnsTaken = point.turnsTaken;
        _continuesTaken = point.continuesTaken;
        restartBattle();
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

} // namespace
