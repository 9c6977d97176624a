#pragma once

#include "WholeBattleFixture.h"

#include "Battle/Action/BattleActionDirector.h"
#include "support/ResourcePack.h"
#include "support/TreeDumpReader.h"

#include <functional>
#include <string>
#include <vector>

namespace wholebattle {

using testsupport::DumpNode;
using testsupport::DumpTree;

using testsupport::serverFixtureText;

// What one frame of a road showed: its number, the step the battle was in after it, the action
// director's phase and running executor, and the running scene's dump.
struct RoadFrame {
    long long frame = 0;
    BStepID step = BStepID::INVALID;
    BattleActionDirector::Phase phase = BattleActionDirector::PHASE_NONE;
    int executor = 0;
    std::string dump;
};

// The whole battle played with the commands' direction files downloaded, so that every action
// plays its directions on the screen frame by frame; each frame's dump of the running scene is
// handed to the test as it is made (a battle runs thousands of frames, so none are kept).
class BattleRoadTest : public WholeBattleTest {
protected:
    void SetUp() override;

    // Starts the battle of the battle-start document on a prepared list of 0.5s and plays it to
    // the web scene; `onFrame` sees every frame after it ran.
    bool playRoad(const std::string& document, const Script& script,
                  const std::function<void(const RoadFrame&)>& onFrame, int maxFrames = 40000);
};

} // namespace wholebattle
