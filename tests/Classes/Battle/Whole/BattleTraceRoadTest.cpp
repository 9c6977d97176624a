/*
 * Collects each line the player trace emits during a whole battle and checks the wave lines among
 * them. The listener is set for the length of one test and fills a vector that the assertions
 * search afterwards.
 */
#include "WholeBattleFixture.h"

#include "Core/Trace/PlayerTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using wholebattle::Script;
using wholebattle::WholeBattleTest;

// The battle as the player trace tells it: the whole two-wave battle, every draw in the middle.
class BattleTraceRoadTest : public WholeBattleTest {
protected:
    void SetUp() override
    {
        WholeBattleTest::SetUp();
        PlayerTrace::setListener([this](const std::string& line) { _lines.push_back(line); });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it has to be gone before the fixture is.
        PlayerTrace::setListener({});
        WholeBattleTest::TearDown();
    }

    // Matches keep the order in which they were traced, so comparing with a list also checks the
    // order of the waves.
    std::vector<std::string> linesWith(const std::string& part) const
    {
        std::vector<std::string> found;
        std::copy_if(_lines.begin(), _lines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
        return found;
    }

    std::vector<std::string> _lines;
};

TEST_F(BattleTraceRoadTest, EachWaveStartsAndEndsAroundTheActionsItShows)
{
    startBattle(wholebattle::fixtureText("battle_whole.json"), wholebattle::constantRandomList(0.5f));
    ASSERT_TRUE(play(Script{{{1, {1, 0, 0, 0}}}, 0}));
    const std::string all = ::testing::PrintToString(_lines);
    EXPECT_EQ(linesWith(" starts"), (std::vector<std::string>{"battle: wave 1 of 2 starts: Bog Slime",
                                                              "battle: wave 2 of 2 starts: Mud Golem"}))
        << all;
    EXPECT_EQ(linesWith(" won"), (std::vector<std::string>{"battle: wave 1 of 2 won", "battle: wave 2 of 2 won"}))
        << all;
    ASSERT_FALSE(_lines.empty());
    // The filtered lists can't show what surrounds them: these two checks prove that no line comes
    // before the first wave's start or after the last wave's win.
    EXPECT_EQ(_lines.front(), "battle: wave 1 of 2 starts: Bog Slime");
    EXPECT_EQ(_lines.back(), "battle: wave 2 of 2 won");
}

} // namespace
