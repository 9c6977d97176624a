#pragma once

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Step/BStepID.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"

#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Battle {
class System;
}

namespace wholebattle {

// What the player does in a battle with automatic battle off: the command slot each unit uses on
// its first, second, ... turn (slot 0 once its list is used up or for a unit not listed), and how
// many continues it takes before it gives up.
struct Script {
    std::map<int, std::vector<int>> slots;
    int continues = 0;
    // Units whose commands the player chooses on their command rows: their turns are left alone.
    std::set<int> byCommandRow = {};
};

// The result fields of one battle as posted, the Base64 ones decoded; and how the battle got there.
struct Outcome {
    std::map<std::string, std::string> fields;
    // Frames from the first frame of the battle screen (of the run that ended it) to the web scene.
    long long frames = 0;
    // How often a step that writes the result fields was made; one for a battle that ended once.
    int resultsWritten = 0;
    bool reachedWeb = false;
};

// The battle-start fixture of that name under tests/data/Battle.
std::string fixtureText(const std::string& name);
// A prepared random list of `count` numbers, each `value`, as "sv_random_list.txt" holds it.
std::string constantRandomList(float value, int count = 500);
// A prepared random list that repeats the given numbers up to `count` entries.
std::string repeatedRandomList(const std::vector<float>& pattern, int count = 500);

// A battle played headless from a battle-start document: the real battle system on a running scene
// with the least battle layer, driven frame by frame at 1/60 s; the player's commands come from a
// script and the screens that wait for the player (clear direction, game-over layer, continue
// dialog) are answered as a player would. Each case has its own writable folder, kept across a
// resume so that a battle can be stopped and set up again from the files it wrote.
class WholeBattleTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {}; }
    void resetMore() override;
    void SetUp() override;
    void TearDown() override;

    // Keeps the document as the battle-start document and the prepared list as the battle's, then
    // shows a fresh battle screen at its first step (a battle already running is dropped first).
    void startBattle(const std::string& document, const std::string& randomList);
    // A fresh battle system and screen on whatever files the writable folder holds, as the battle
    // scene starts after the application was killed. The player remembers the turns already
    // played, so a resumed battle goes on with the commands of the turns that follow.
    void restartBattle();
    // Copies of every file of the writable folder, and putting such a copy back in place of what
    // the folder holds.
    using Files = std::map<std::string, std::string>;
    Files writableFiles() const;
    void replaceWritableFiles(const Files& files);
    // Runs frames until the web scene shows or `maxFrames` ran; `beforeFrame` (when given) sees
    // the frame number of this run before each frame and may stop the run by returning false.
    bool play(const Script& script, int maxFrames = 20000,
              const std::function<bool(long long frame)>& beforeFrame = {});
    // The result fields in the post file, the Base64 fields decoded.
    static std::map<std::string, std::string> postedFields();
    Outcome outcome() const;

    // The rule fields of the result: every field but the timing ones, which follow the frames the
    // screens took.
    static std::map<std::string, std::string> ruleFields(const std::map<std::string, std::string>& fields);
    // The first rule field in which two results differ ("" when none does).
    static std::string firstDifference(const std::map<std::string, std::string>& expected,
                                       const std::map<std::string, std::string>& got);
    // The battle files (save and resume set) present in the writable folder.
    std::vector<std::string> battleFiles() const;
    Battle::System* system() const { return _system; }
    long long framesRun() const { return _driver ? _driver->frameCount() : 0; }
    const std::vector<BStepID>& trail() const { return _trail; }

    // The turns each unit has played and the continues taken, as the player remembers them.
    std::map<int, int> _turnsTaken;
    int _continuesTaken = 0;

private:
    void showBattleScreen();
    // What the running battle holds in memory goes, the files stay.
    void dropBattle();
    // The player's part before a frame: the command of a unit whose turn has come, the answers to
    // the screens that wait.
    void playerActs(const Script& script);

    Battle::System* _system = nullptr;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<BattleLayer> _layer;
    std::optional<testsupport::FrameDriver> _driver;
    std::vector<BStepID> _trail;
    int _resultsWritten = 0;
};

} // namespace wholebattle
