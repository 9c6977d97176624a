/*
 * Checks the table that turns action ids into action objects, and the weighted draws that choose a
 * successor. One parameterized suite takes each row through creation, setupParameter, createMotion
 * and createSequence, with the random source held at its middle so that drawn values are exact.
 * The threshold suites instead search for a seed whose first two draws give a wanted threshold and
 * member, then return to that seed before each call under test. The random source is shared state,
 * which the scene fixture resets around its cases; the group tests at the end run without a scene.
 */
#include "Garden/View/GardenActionList.h"

#include "Battle/BattleLogics.h"
#include "Garden/View/GardenActionAttackNormal1.h"
#include "Garden/View/GardenActionAttackNormal2.h"
#include "Garden/View/GardenActionAttackNormal3.h"
#include "Garden/View/GardenActionCombo.h"
#include "Garden/View/GardenActionDamage.h"
#include "Garden/View/GardenActionDash.h"
#include "Garden/View/GardenActionDead.h"
#include "Garden/View/GardenActionDependenceParameter.h"
#include "Garden/View/GardenActionEntry.h"
#include "Garden/View/GardenActionIdling.h"
#include "Garden/View/GardenActionIdlingAttack.h"
#include "Garden/View/GardenActionIdlingMagic.h"
#include "Garden/View/GardenActionJump.h"
#include "Garden/View/GardenActionNoReaction.h"
#include "Garden/View/GardenActionParalysis.h"
#include "Garden/View/GardenActionPetrify.h"
#include "Garden/View/GardenActionPinch.h"
#include "Garden/View/GardenActionPoison.h"
#include "Garden/View/GardenActionPowerUp.h"
#include "Garden/View/GardenActionSleep.h"
#include "Garden/View/GardenActionTurnAndDash.h"
#include "Garden/View/GardenActionTurnBack.h"
#include "Garden/View/GardenActionWalk.h"
#include "Garden/View/GardenActionWin.h"
#include "GardenActionScene.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <typeindex>
#include <typeinfo>

using gardenactiontest::classOf;
using gardenactiontest::GardenActionScene;
using ID = GardenAction::ActionID;

namespace {

class GardenActionListTest : public GardenActionScene {};

// Marks a row whose motion comes from the parameter; the test replaces it with the 6 that
// gatheringParameter() sets. A negative value works because the table's own motion ids are all
// positive.
constexpr int kFromParameter = -1;

struct ActionRow {
    int id;
    // type_index wraps a type_info, which cannot itself be copied into a row. Its name() gives the
    // same text as classOf() does for an object of exactly this class.
    std::type_index type;
    int motion; // kFromParameter: the parameter's motion id
    bool loop;
    float duration; // with every draw at 0.5
    float speedX;
    float speedY;
    bool directionFixed;
    // The successor after setupParameter, not at creation. hasNextAction() must be true exactly
    // when this differs from kNone.
    ID next;
};

// What the parameter holds before each action sets it up: a gathering's dash (motion 6, 3 s,
// direction fixed) heading left and up, with a collision square that leans nowhere.
GardenAction::Parameter gatheringParameter()
{
    GardenAction::Parameter parameter;
    parameter.directionX = -1.0f;
    parameter.directionY = 1.0f;
    // No drawn speed in the table equals 7 or 8, so a row that expects them, as id 1 does, shows
    // the action left them alone, and a row that expects 0 shows it cleared them.
    parameter.speedX = 7.0f;
    parameter.speedY = 8.0f;
    // Starts true so that the many rows expecting false catch an action that forgets to clear it.
    parameter.directionFixed = true;
    parameter.motionId = 6;
    parameter.duration = 3.0f;
    return parameter;
}

// The variadic tail fills the columns after the class in field order: motion, loop, duration,
// speedX, speedY, directionFixed, next.
#define ROW(id, cls, ...)                                                                                              \
    {                                                                                                                  \
        id, std::type_index(typeid(cls)), __VA_ARGS__                                                                  \
    }
// Drawn values appear at the middle of their range. Id 6 draws 3 to 6 s, hence 4.5, and its speeds
// are 10 + 5 × 0.5 = 12.5 and 10 × 0.5 = 5. Changing a range in an action therefore means changing
// its row here as well as any entry in the range test below.
const ActionRow kRows[] = {
    ROW(1, GardenActionDependenceParameter, kFromParameter, true, 3.0f, 7.0f, 8.0f, true, GardenAction::kNone),
    ROW(2, GardenActionNoReaction, 2, true, 600.0f, 0, 0, true, GardenAction::kNoReaction),
    ROW(3, GardenActionIdling, 2, true, 4.5f, 0, 0, false, GardenAction::kNone),
    ROW(4, GardenActionIdlingAttack, 3, true, 4.5f, 0, 0, false, GardenAction::kNone),
    ROW(5, GardenActionIdlingMagic, 4, true, 4.5f, 0, 0, false, GardenAction::kNone),
    ROW(6, GardenActionWalk, 5, true, 4.5f, 12.5f, 5.0f, false, GardenAction::kNone),
    ROW(7, GardenActionDash, 6, true, 3.0f, 35.0f, 15.0f, false, GardenAction::kNone),
    ROW(8, GardenActionJump, 7, false, 2.0f, 0, 0, false, GardenAction::kNone),
    ROW(9, GardenActionWin, 13, true, 3.5f, 0, 0, false, GardenAction::kNone),
    ROW(10, GardenActionEntry, 13, true, 5.0f, 0, 0, false, GardenAction::kNone),
    ROW(11, GardenActionAttackNormal1, 20, false, 0.8f, 0, 0, false, GardenAction::kNone),
    ROW(12, GardenActionAttackNormal2, 21, false, 0.8f, 0, 0, false, GardenAction::kNone),
    ROW(13, GardenActionAttackNormal3, 22, false, 0.8f, 0, 0, false, GardenAction::kNone),
    ROW(14, GardenActionCombo, 29, false, 1.5f, 0, 0, false, GardenAction::kNone),
    ROW(15, GardenActionDamage, 53, true, 0.75f, 0, 0, true, GardenAction::kTurnAndDash),
    ROW(16, GardenActionPoison, 54, true, 7.5f, 0, 0, false, GardenAction::kNone),
    ROW(17, GardenActionParalysis, 55, true, 7.5f, 0, 0, false, GardenAction::kNone),
    ROW(18, GardenActionSleep, 56, true, 7.5f, 0, 0, false, GardenAction::kNone),
    ROW(19, GardenActionPetrify, 57, true, 7.5f, 0, 0, false, GardenAction::kNone),
    ROW(20, GardenActionPowerUp, 10, true, 3.5f, 0, 0, false, GardenAction::kNone),
    ROW(21, GardenActionPinch, 59, true, 3.5f, 0, 0, false, GardenAction::kNone),
    ROW(22, GardenActionTurnBack, kFromParameter, true, 0.0f, 0, 0, false, GardenAction::kNone),
    ROW(23, GardenActionTurnAndDash, kFromParameter, true, 0.0f, 0, 0, false, GardenAction::kDash),
    ROW(24, GardenActionDead, 18, false, 1.5f, 0, 0, false, GardenAction::kNone),
    // Ids outside the table idle without reacting, like id 2.
    ROW(0, GardenActionNoReaction, 2, true, 600.0f, 0, 0, true, GardenAction::kNoReaction),
    ROW(25, GardenActionNoReaction, 2, true, 600.0f, 0, 0, true, GardenAction::kNoReaction),
    ROW(-3, GardenActionNoReaction, 2, true, 600.0f, 0, 0, true, GardenAction::kNoReaction),
};
#undef ROW

// A fixture of its own, because GoogleTest ties the parameter type and the instantiated rows to
// the fixture class.
class GardenActionListTableTest : public GardenActionScene, public ::testing::WithParamInterface<ActionRow> {};

TEST_P(GardenActionListTableTest, ClassMotionDurationMovementAndNext)
{
    const ActionRow& row = GetParam();
    // Has to precede creation and setup, since speeds and durations are drawn along the way and
    // would otherwise differ from the row.
    engine::Random::holdAtMiddle(true);
    parameter->parameter = gatheringParameter();

    GardenAction* action = GardenActionList::create()->createActionById(row.id);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(classOf(action), row.type.name());
    // A second, fresh action of the same id has no successor yet, even Damage, whose row says
    // kTurnAndDash. The successor appears only once setupParameter has run, as checked further
    // down.
    EXPECT_EQ(GardenActionList::create()->pickById(row.id)->getNextActionID(), GardenAction::kNone);

    action->setupParameter(parameter.get());
    // A reference, not a copy: the checks read the object's live parameter, and createMotion and
    // createSequence receive that same one.
    const GardenAction::Parameter& after = parameter->parameter;
    EXPECT_FLOAT_EQ(after.speedX, row.speedX);
    EXPECT_FLOAT_EQ(after.speedY, row.speedY);
    EXPECT_EQ(after.directionFixed, row.directionFixed);
    // No action resets the heading (the square leans nowhere), the gathering's motion id or the
    // parameter's duration.
    EXPECT_EQ(after.directionX, -1.0f);
    EXPECT_EQ(after.directionY, 1.0f);
    EXPECT_EQ(after.motionId, 6);
    EXPECT_EQ(after.duration, 3.0f);
    EXPECT_EQ(action->getNextActionID(), row.next);
    EXPECT_EQ(action->hasNextAction(), row.next != GardenAction::kNone);

    const GardenAction::Motion motion = action->createMotion(after);
    // Ids 1, 22 and 23 carry on with the motion already playing, here 6; the others bring a fixed
    // motion id.
    EXPECT_EQ(motion.motionId, row.motion == kFromParameter ? 6 : row.motion);
    EXPECT_EQ(motion.loop, row.loop);
    EXPECT_EQ(motion.speed, 1.0f);
    EXPECT_EQ(motion.scale, 1.0f);

    engine::Sequence* sequence = action->createSequence(after);
    // Even the actions of length 0, ids 22 and 23, must yield a sequence, because its end is what
    // reports the action as finished.
    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), row.duration);
}

INSTANTIATE_TEST_SUITE_P(EveryId, GardenActionListTableTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ActionRow>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so -3 becomes IdMinus3.
                             const int id = info.param.id;
                             return id < 0 ? "IdMinus" + std::to_string(-id) : "Id" + std::to_string(id);
                         });

// The durations and speeds are drawn afresh for each use, over [0, 1) of the draw.
TEST_F(GardenActionListTest, DrawnDurationsAndSpeedsSpanTheirRanges)
{
    struct Range {
        int id;
        float low;
        float high;
    };
    // Each entry is an id with the lower and upper bound of its duration in seconds.
    const Range durations[] = {{3, 3, 6}, {6, 3, 6}, {7, 2, 4}, {9, 2, 5}, {15, 0.5f, 1}, {16, 5, 10}, {21, 2, 5}};
    GardenActionList* list = GardenActionList::create();
    for (const Range& range : durations) {
        // Both start beyond any real duration, so the first draw replaces them.
        float low = 1e9f;
        float high = -1e9f;
        for (int i = 0; i < 400; ++i) {
            // Builds a new action for every sample, which covers a duration drawn at creation as
            // well as one drawn in createSequence.
            const float d = list->createActionById(range.id)->createSequence(parameter->parameter)->getDuration();
            low = std::min(low, d);
            high = std::max(high, d);
        }
        // The upper bound is strict because a draw never reaches 1. The last two checks want
        // samples within a tenth of each end: for id 3, one below 3.3 and one above 5.7. SetUp
        // seeds the source with 0, so the same 400 samples come up on every run.
        EXPECT_GE(low, range.low) << range.id;
        EXPECT_LT(high, range.high) << range.id;
        EXPECT_LT(low, range.low + 0.1f * (range.high - range.low)) << range.id;
        EXPECT_GT(high, range.high - 0.1f * (range.high - range.low)) << range.id;
    }
}

TEST_F(GardenActionListTest, WalkDrawsItsSpeedXBeforeY)
{
    // Reads the two fractions the action is about to use, then seeds again so that setupParameter
    // draws the same pair.
    engine::Random::srand48(77);
    const double first = engine::Random::lrand48Fraction();
    const double second = engine::Random::lrand48Fraction();
    engine::Random::srand48(77);
    GardenActionList::create()->createActionById(GardenAction::kWalk)->setupParameter(parameter.get());
    // Drawing Y first would put the second fraction into speedX and fail here, so reordering the
    // draws changes seeded results.
    EXPECT_FLOAT_EQ(parameter->parameter.speedX, static_cast<float>(10.0 + 5.0 * first));
    EXPECT_FLOAT_EQ(parameter->parameter.speedY, static_cast<float>(10.0 * second));
}

// A seed whose first two lrand48 fractions satisfy the predicate.
long seedWhere(const std::function<bool(double, double)>& wanted)
{
    // Tries seeds in ascending order, so a predicate yields the same seed on every run. The source
    // is left two draws further on, so callers must seed again before using the result.
    for (long seed = 1; seed < 5000000; ++seed) {
        engine::Random::srand48(seed);
        const double u1 = engine::Random::lrand48Fraction();
        const double u2 = engine::Random::lrand48Fraction();
        if (wanted(u1, u2)) {
            return seed;
        }
    }
    // No seed matched. Callers assert that the result is not negative before they seed with it.
    return -1;
}

struct DrawCase {
    const char* name;
    int x;      // the weight threshold, 1 to 100 for weights summing to 100
    double low; // the member draw lies in [low, high)
    double high;
    ID expected;
};

// The weight threshold x lands on both sides of each group boundary; inside a group of n the
// member draw u gives k = int(1 + 10n u), and index k mod n: for two members u < 0.05 is k = 1
// (the second), u in [0.05, 0.1) is k = 2 (the first); for three, thirtieths give k = 1, 2, 3.
const DrawCase kRandomCases[] = {
    {"X1First", 1, 0.05, 0.1, GardenAction::kPowerUp},
    {"X10Second", 10, 0.0, 0.05, GardenAction::kSleep},
    {"X10First", 10, 0.55, 0.6, GardenAction::kPowerUp},
    {"X11Second", 11, 0.0, 1.0 / 30, GardenAction::kCombo},
    {"X11Third", 11, 1.0 / 30, 2.0 / 30, GardenAction::kPinch},
    {"X30First", 30, 2.0 / 30, 3.0 / 30, GardenAction::kWin},
    {"X30Last", 30, 29.0 / 30, 1.0, GardenAction::kWin},
    {"X31Second", 31, 0.0, 0.05, GardenAction::kDash},
    {"X60First", 60, 0.05, 0.1, GardenAction::kWalk},
    {"X61", 61, 0.0, 1.0, GardenAction::kIdling},
    {"X99", 99, 0.0, 1.0, GardenAction::kIdling},
};

// Combo alone covers thresholds up to 80, so its cases accept any second draw. From 81 on, two
// members share the group: u = 0.9 gives k = 1 + 18 = 19, an odd number and so index 1,
// IdlingMagic.
const DrawCase kTappedCases[] = {
    {"X1", 1, 0.0, 1.0, GardenAction::kCombo},
    {"X80", 80, 0.0, 1.0, GardenAction::kCombo},
    {"X81Second", 81, 0.0, 0.05, GardenAction::kIdlingMagic},
    {"X99First", 99, 0.05, 0.1, GardenAction::kIdlingAttack},
    {"X99Second", 99, 0.9, 0.95, GardenAction::kIdlingMagic},
};

long seedFor(const DrawCase& c)
{
    // The first draw sets the threshold and the second the member, the order in which the code
    // under test must take them. With u1 below 1 the threshold runs from 1 to 99, so a case with x
    // = 100 would find no seed. For x = 31, u1 must lie in [30/99, 31/99).
    return seedWhere([&](double u1, double u2) {
        return static_cast<int>(std::floor(1.0 + u1 * 99.0)) == c.x && c.low <= u2 && u2 < c.high;
    });
}

class GardenActionListRandomTest : public GardenActionScene, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(GardenActionListRandomTest, SuccessorAtThreshold)
{
    const long seed = seedFor(GetParam());
    ASSERT_GE(seed, 0);
    engine::Random::srand48(seed);
    EXPECT_EQ(GardenActionList::pickRandomActionID(), GetParam().expected);
    // The id pick above used up both draws; the same seed makes pickRandom() repeat that choice.
    engine::Random::srand48(seed);
    GardenAction* action = GardenActionList::create()->pickRandom();
    const ID expected = GetParam().expected;
    // pickRandom() returns an object instead of an id, so its class is compared with that of a
    // fresh action of the expected id.
    EXPECT_EQ(classOf(action), classOf(GardenActionList::create()->createActionById(expected)));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, GardenActionListRandomTest, ::testing::ValuesIn(kRandomCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Shares DrawCase and the seed search with the suite above but has its own fixture, so that each
// function runs only against its own table.
class GardenActionTappedRandomTest : public GardenActionScene, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(GardenActionTappedRandomTest, ReactionAtThreshold)
{
    const long seed = seedFor(GetParam());
    ASSERT_GE(seed, 0);
    engine::Random::srand48(seed);
    EXPECT_EQ(GardenAction::pickTappedActionRandom(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, GardenActionTappedRandomTest, ::testing::ValuesIn(kTappedCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// The group walk itself is the battle's weighted choice: the groups' weights at the thresholds.
TEST(GardenActionListGroups, WeightsMeetTheBattleChoiceAtTheBoundaries)
{
    std::map<int, int> rates;
    // Reduces the groups to number and weight, the form the battle's choice takes.
    for (const auto& [number, group] : GardenActionList::randomActionGroups()) {
        rates[number] = group.rate;
    }
    // The running totals 10, 30 and 60 close the first three groups: a threshold equal to the
    // total still belongs to the group, and the next whole number opens the following one.
    const std::map<float, int> expected = {{1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {60, 3}, {61, 4}, {99, 4}};
    for (const auto& [x, group] : expected) {
        EXPECT_EQ(BattleLogics::randomChoiceFromRate(rates, x), group) << x;
    }
}

TEST(GardenActionListGroups, MemberChoiceCapsAndFallsBack)
{
    // Three members make the cap visible: an uncapped 31 mod 3 would be index 1, Combo, instead of
    // Win.
    const std::vector<ID> three = {GardenAction::kWin, GardenAction::kCombo, GardenAction::kPinch};
    // u = 1 would give k = 31; it is capped at 30, index 0.
    EXPECT_EQ(GardenActionList::memberOf(three, 1.0, GardenAction::kIdling), GardenAction::kWin);
    // With one member every k mod 1 is 0, so the draw cannot matter. The fallback differs from the
    // member to show that it is not used.
    EXPECT_EQ(GardenActionList::memberOf({GardenAction::kIdling}, 0.7, GardenAction::kCombo), GardenAction::kIdling);
    // An empty list has no index to pick, so the fallback comes back whatever the draw.
    EXPECT_EQ(GardenActionList::memberOf({}, 0.7, GardenAction::kIdling), GardenAction::kIdling);
    // A drawn group without members gives the fallback.
    const GardenActionList::Groups emptyGroups = {{1, {100, {}}}};
    EXPECT_EQ(GardenActionList::chooseFromGroups(emptyGroups, GardenAction::kIdling), GardenAction::kIdling);
    // With no groups at all there is nothing to weigh. Using Combo here and Idling above shows
    // that the caller's fallback is returned, not a fixed one.
    EXPECT_EQ(GardenActionList::chooseFromGroups({}, GardenAction::kCombo), GardenAction::kCombo);
}

} // namespace
