#include "WholeBattleFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "engine/platform/FileUtils.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

namespace {

using wholebattle::Outcome;
using wholebattle::Script;
using wholebattle::WholeBattleTest;

// The expected result fields of a fixture, worked out by hand from the battle rules; the working
// is written beside the fixture (battle_whole_expected.txt).
struct Expected {
    const char* name;
    const char* fixture;
    Script script;
    std::map<std::string, std::string> fields;
    std::vector<BStepID> mustPass;
    // "comb" once the direction files play: the highest hit count the screen showed.
    const char* combWithDirections;
};

// Every draw of the prepared list is 0.5: no damage spread, no critical, the middle candidate of
// every weighted pick, two HP drops per hit.
std::vector<Expected> expectedCases()
{
    return {
        {"ClearOverTwoWavesWithPoisonDropsAndABenchChange",
         "battle_whole.json",
         {{{1, {1, 0, 0, 0}}}, 0},
         {{"key", "w18c0de"},
          {"result", "1"},
          {"comb", "0"},
          {"damage_comb", "0"},
          {"continue_num", "0"},
          {"retry_on", "1"},
          {"retry_recovery_on", "0"},
          {"damage", "0"},
          {"rest_hp", "0"},
          {"my_hp_rest", "3200"},
          {"vs_hp_rest", "0"},
          {"my_damage", "340"},
          {"vs_damage", "0"},
          {"my_alives", "111011"},
          {"vs_alives", "0"}},
         {BStepID::BATTLE_CHANGE_UNIT, BStepID::END_TALK, BStepID::STAGE_WIN, BStepID::NEXT_STAGE, BStepID::CLEAR},
         "2"},
        {"GameOverWithoutContinues",
         "battle_whole_lost.json",
         {{}, 0},
         {{"key", "w18l0st"},
          {"result", "9"},
          {"continue_num", "0"},
          {"my_hp_rest", "0"},
          {"vs_hp_rest", "1660"},
          {"my_damage", "340"},
          {"vs_damage", "244"},
          {"my_alives", "0"},
          {"vs_alives", "1"}},
         {BStepID::GAME_OVER},
         "1"},
        {"ContinueOnceThenClear",
         "battle_whole_continue.json",
         {{}, 1},
         {{"key", "w18c0nt"},
          {"result", "1"},
          {"continue_num", "1"},
          {"my_hp_rest", "200"},
          {"vs_hp_rest", "0"},
          {"my_damage", "510"},
          {"vs_damage", "244"},
          {"my_alives", "1"},
          {"vs_alives", "0"}},
         {BStepID::CONTINUE, BStepID::RESURRECTION, BStepID::CLEAR},
         "1"},
    };
}

void PrintTo(const Expected& c, std::ostream* out)
{
    *out << c.name;
}

// The battle posted one result holding the fixture's expected fields, but for those left out.
void expectPostedFields(const Outcome& got, const Expected& c, const std::set<std::string>& leftOut = {})
{
    EXPECT_EQ(got.resultsWritten, 1);
    for (const auto& [key, value] : c.fields) {
        if (leftOut.count(key)) {
            continue;
        }
        const auto found = got.fields.find(key);
        ASSERT_NE(found, got.fields.end()) << key;
        EXPECT_EQ(found->second, value) << key;
    }
}

class WholeBattleFixtureTest : public WholeBattleTest, public ::testing::WithParamInterface<Expected> {
protected:
    // Plays the fixture to the web scene and checks the result it posted.
    void playAndCheck(const Expected& c);
};

TEST_P(WholeBattleFixtureTest, PlaysHeadlessToItsHandWorkedResultFields)
{
    playAndCheck(GetParam());
}

// With the commands' direction files downloaded, every action plays its directions frame by frame
// before its results are applied: the battle takes longer and ends the same.
TEST_P(WholeBattleFixtureTest, PlaysItsDirectionFilesToTheSameResult)
{
    const Expected& c = GetParam();
    engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    startBattle(wholebattle::fixtureText(c.fixture), wholebattle::constantRandomList(0.5f));
    ASSERT_TRUE(play(c.script, 40000)) << "the battle reached the web scene; last step "
                                       << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));
    // The combo counts the hits the screen shows, so only a battle that shows its directions has
    // one (worked out beside the fixture); every other field, "damage_comb" too, is the same.
    const Outcome got = outcome();
    expectPostedFields(got, c, {"comb"});
    ASSERT_TRUE(got.fields.count("comb"));
    EXPECT_EQ(got.fields.at("comb"), c.combWithDirections);
}

void WholeBattleFixtureTest::playAndCheck(const Expected& c)
{
    startBattle(wholebattle::fixtureText(c.fixture), wholebattle::constantRandomList(0.5f));
    ASSERT_TRUE(play(c.script)) << "the battle reached the web scene; last step "
                                << BattleStepProgressors::getStepString(static_cast<int>(system()->getStep()));

    const Outcome got = outcome();
    expectPostedFields(got, c);
    // The timing fields follow the frames the screens took: whole numbers, the play time (the
    // stop watch on the frame clock) within the frame time the battle ran.
    for (const char* key : {"total_time", "play_time", "total_wait"}) {
        ASSERT_TRUE(got.fields.count(key)) << key;
        EXPECT_EQ(got.fields.at(key).find_first_not_of("0123456789"), std::string::npos) << key;
    }
    EXPECT_LE(std::strtod(got.fields.at("play_time").c_str(), nullptr), static_cast<double>(got.frames) / 60.0 + 1.0);
    EXPECT_GT(std::strtod(got.fields.at("total_wait").c_str(), nullptr), 0.0);
    for (BStepID step : c.mustPass) {
        EXPECT_NE(std::find(trail().begin(), trail().end(), step), trail().end())
            << BattleStepProgressors::getStepString(static_cast<int>(step));
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeBattleFixtureTest, ::testing::ValuesIn(expectedCases()),
                         [](const ::testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

} // namespace
