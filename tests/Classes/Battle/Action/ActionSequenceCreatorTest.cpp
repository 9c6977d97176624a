/*
 * Checks how JSON action steps become engine actions: which class a type word selects, where a
 * movement ends, how values and defaults are read, and which steps are dropped. The usual path is
 * JSON text through stepsOf into an array, through a creator with the fixed options into a
 * sequence, and through onlyAction to the single action. That action is then inspected directly or
 * played on a node by runToEnd. Two tables drive the parameterised tests for movements and for
 * action kinds; the remaining tests cover grid effects, values, failing steps and the options that
 * a creator keeps between calls.
 */
#include "Battle/Action/ActionSequenceCreator.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "support/LogCapture.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/GridEffect.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

using Options = ActionSequenceCreator::OptionalParameter;

// An executor at (200, 100) against a target at (700, 300) on a field 960 wide.
Options options(bool flip)
{
    // These numbers make each source of a position recognisable in a result. From executor to
    // target is (500, 200), and mirroring turns an absolute x into 960 - x, so 100 becomes 860 and
    // the target's 700 becomes 260.
    Options o;
    o.flipPosX = flip;
    o.executorNumber = 11;
    o.targetNumber = 1;
    o.executorPos = {200.0f, 100.0f};
    o.targetPos = {700.0f, 300.0f};
    o.actionFieldSize = {960.0f, 640.0f};
    return o;
}

engine::Array* stepsOf(const std::string& json)
{
    return DataConverter::toArrayObject(KWJSON::JSONObjectWithString(json));
}

// The one action of a one-step array, or null.
engine::FiniteTimeAction* onlyAction(engine::Sequence* sequence)
{
    // A sequence is null when its only step was dropped, so null here also means that the step
    // failed. Any other count than one is refused too, which keeps a test from looking at the
    // wrong action.
    if (!sequence || sequence->getActions().size() != 1) {
        return nullptr;
    }
    return sequence->getActions().front();
}

// Runs the action to its end on a node that starts at (10, 20), and returns the node.
engine::Node* runToEnd(engine::FiniteTimeAction* action)
{
    // The start is off the origin on purpose: a relative step ends at start plus offset and an
    // absolute one does not, so the two cannot be mistaken for each other.
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Vec2(10.0f, 20.0f));
    action->startWithTarget(node);
    // The limit of 600 frames, 10 s of play, keeps an action that never finishes from hanging the
    // test.
    for (int frame = 0; frame < 600 && !action->isDone(); ++frame) {
        action->step(1.0f / 60.0f);
    }
    if (!action->isDone()) {
        action->step(0.0f);
    }
    action->stop();
    return node;
}

class ActionSequenceCreatorTest : public ::testing::Test {
protected:
    // The pool is emptied after the test body, so raw pointers obtained from build or runToEnd
    // must not be kept beyond the test that asked for them.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    // Takes the JSON of one step without the array brackets, which are added here. Each call makes
    // its own creator, so options stored by an earlier build cannot influence a later one. The
    // result is null if the step was dropped, and callers that go on to use the action check for
    // that where failure is possible to tell apart.
    engine::FiniteTimeAction* build(const std::string& step, bool flip)
    {
        ActionSequenceCreator* creator = ActionSequenceCreator::create();
        return onlyAction(creator->createSequence(stepsOf("[" + step + "]"), options(flip)));
    }
};

// ---- positions, mirroring and the character words ----------------------------------------------

struct MoveCase {
    // Becomes the test's name, so it has to be unique in the table.
    const char* name;
    const char* step;
    // Mirroring needs this flag and the mark in the data together: a Bezier point marked
    // AutoReverse keeps x = 100 when the flag is false, and an unmarked MoveTo or MoveBy is
    // mirrored when it is true.
    bool flip;
    // The node's final position, not the step's own numbers. For a relative step it includes the
    // start (10, 20): toTarget is 700 - 200 = 500 and ends at 510, or at -500 + 10 = -490 when
    // mirrored. In y nothing is mirrored, so BezierBy with 40 ends at 60 in either case.
    engine::Vec2 end;
};

class ActionSequenceCreatorMoveTest : public ActionSequenceCreatorTest,
                                      public ::testing::WithParamInterface<MoveCase> {};

// Besides plain movements the rows fix how odd data is read. A position with fewer than two
// entries counts as (0, 0) as a whole, so its 100 is lost, while an unknown word zeroes just its
// own coordinate and leaves the 5 beside it. A type that merely begins with a known word, such as
// MoveToHome, still acts as that word.
TEST_P(ActionSequenceCreatorMoveTest, EndsWhereTheStepSaysOnEitherSide)
{
    const MoveCase& c = GetParam();
    engine::FiniteTimeAction* action = build(c.step, c.flip);
    ASSERT_NE(action, nullptr);
    const engine::Vec2 end = runToEnd(action)->getPosition();
    // The end is reached in many small float steps, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(end.x, c.end.x, 1e-3f);
    EXPECT_NEAR(end.y, c.end.y, 1e-3f);
}

// The node starts at (10, 20); the executor stands at (200, 100), the target at (700, 300), the
// field is 960 wide.
const MoveCase kMoveCases[] = {
    {"MoveToMirrored", R"({"Type":"MoveTo","Duration":"0.5","PositionXY":["100","0"]})", true, {860, 0}},
    {"MoveToNotMirrored", R"({"Type":"MoveTo","Duration":"0.5","PositionXY":["100","0"]})", false, {100, 0}},
    {"MoveToOwnMarkOff", R"({"Type":"MoveTo","PositionXY":["100","0"],"AutoReverse":"false"})", true, {100, 0}},
    {"MoveByToTarget", R"({"Type":"MoveBy","Duration":0.25,"PositionXY":["toTarget",0]})", false, {510, 20}},
    {"MoveByToTargetMirrored", R"({"Type":"MoveBy","Duration":0.25,"PositionXY":["toTarget",0]})", true, {-490, 20}},
    {"MoveByToExecutor", R"({"Type":"MoveBy","PositionXY":["toExecutor","toExecutor"]})", false, {-490, -180}},
    {"MoveToExecutor", R"({"Type":"MoveTo","PositionXY":["executor","executor"]})", false, {200, 100}},
    {"MoveToTargetMirrored", R"({"Type":"MoveTo","PositionXY":["target","target"]})", true, {260, 300}},
    {"ShortPositionStaysAtOrigin", R"({"Type":"MoveTo","PositionXY":["100"]})", false, {0, 0}},
    {"UnknownWordReadsAsZero", R"({"Type":"MoveTo","PositionXY":["somebody","5"]})", false, {0, 5}},
    {"JumpToMirrored",
     R"({"Type":"JumpTo","Duration":0.5,"PositionXY":[100,50],"JumpHeight":30,"Count":2})",
     true,
     {860, 50}},
    {"JumpByMirrored",
     R"({"Type":"JumpBy","Duration":0.5,"PositionXY":[100,50],"JumpHeight":30,"Count":2})",
     true,
     {-90, 70}},
    {"PlaceMirrored", R"({"Type":"Place","PositionXY":[100,50]})", true, {860, 50}},
    {"PlaceWithEaseStaysPlace", R"({"Type":"Place","PositionXY":[100,50],"Ease":{"Type":"In"}})", false, {100, 50}},
    {"TypeBeginningWithTheWord", R"({"Type":"MoveToHome","PositionXY":[100,50]})", false, {100, 50}},
    {"BezierToMirrorsMarkedPoints",
     R"({"Type":"BezierTo","Duration":0.5,"Bezier":{"BezierPoint":[{"PositionXY":[0,0]},
        {"PositionXY":[0,0]},{"PositionXY":[100,40],"AutoReverse":"true"}]}})",
     true,
     {860, 40}},
    {"BezierToKeepsUnmarkedPoints",
     R"({"Type":"BezierTo","Duration":0.5,"Bezier":{"BezierPoint":[{"PositionXY":[0,0]},
        {"PositionXY":[0,0]},{"PositionXY":[100,40],"AutoReverse":"false"}]}})",
     true,
     {100, 40}},
    {"BezierToOfAUnitIsNotMirrored",
     R"({"Type":"BezierTo","Duration":0.5,"Bezier":{"BezierPoint":[{"PositionXY":[0,0]},
        {"PositionXY":[0,0]},{"PositionXY":[100,40],"AutoReverse":"true"}]}})",
     false,
     {100, 40}},
    {"BezierByMirrored",
     R"({"Type":"BezierBy","Duration":0.5,"Bezier":{"BezierPoint":[{"PositionXY":[0,0]},
        {"PositionXY":[0,0]},{"PositionXY":["toTarget",40]}]}})",
     true,
     {-490, 60}},
    {"BezierByStepMarkOff",
     R"({"Type":"BezierBy","Duration":0.5,"AutoReverse":false,"Bezier":{"BezierPoint":[{"PositionXY":[0,0]},
        {"PositionXY":[0,0]},{"PositionXY":["toTarget",40]}]}})",
     true,
     {510, 60}},
};

// The last argument names each case after its row. gtest wants such names unique and made of ASCII
// letters, digits or underscores, so a new row must not use spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Steps, ActionSequenceCreatorMoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// ---- the kinds of the table ---------------------------------------------------------------------

struct KindCase {
    const char* name;
    const char* step;
    // A pointer, because std::type_info cannot be copied. The object behind a typeid expression
    // lives until the program ends, so the static table may hold its address.
    const std::type_info* kind;
    float duration;
};

class ActionSequenceCreatorKindTest : public ActionSequenceCreatorTest,
                                      public ::testing::WithParamInterface<KindCase> {};

TEST_P(ActionSequenceCreatorKindTest, BuildsTheActionOfTheWordWithItsDuration)
{
    const KindCase& c = GetParam();
    engine::FiniteTimeAction* action = build(c.step, true);
    // Has to stop the test here: typeid on a dereferenced null pointer throws std::bad_typeid.
    ASSERT_NE(action, nullptr);
    // Compares the exact dynamic class, where a dynamic_cast would also accept a class derived
    // from the expected one. An eased step must therefore show the ease class, not the movement
    // inside it.
    EXPECT_EQ(typeid(*action), *c.kind) << typeid(*action).name();
    EXPECT_FLOAT_EQ(action->getDuration(), c.duration);
}

// Most rows give just a type and a duration, so they also show that missing values do not make a
// step fail. Numbers may come as JSON numbers or as strings. Mix plays its parts together and
// lasts as long as the longest, here 0.5 of 0.2 and 0.5, with the unknown part left out. An ease
// keeps the duration of what it wraps, an empty ease word adds no wrapper, and an instant step
// ignores even an unknown ease word that would make a MoveBy fail.
const KindCase kKindCases[] = {
    {"MoveTo", R"({"Type":"MoveTo","Duration":0.5})", &typeid(engine::MoveTo), 0.5f},
    {"MoveBy", R"({"Type":"MoveBy","Duration":0.5})", &typeid(engine::MoveBy), 0.5f},
    {"ScaleTo", R"({"Type":"ScaleTo","Duration":0.2})", &typeid(engine::ScaleTo), 0.2f},
    {"RotateBy", R"({"Type":"RotateBy","Duration":0.2})", &typeid(engine::RotateBy), 0.2f},
    {"JumpTo", R"({"Type":"JumpTo","Duration":0.3})", &typeid(engine::JumpTo), 0.3f},
    {"JumpBy", R"({"Type":"JumpBy","Duration":0.3})", &typeid(engine::JumpBy), 0.3f},
    {"TintTo", R"({"Type":"TintTo","Duration":1})", &typeid(engine::TintTo), 1.0f},
    {"FadeTo", R"({"Type":"FadeTo","Duration":"0.4","Value":"128"})", &typeid(engine::FadeTo), 0.4f},
    {"Blink", R"({"Type":"Blink","Duration":0.6,"Count":3})", &typeid(engine::Blink), 0.6f},
    {"Delay", R"({"Type":"Delay","Duration":0.7})", &typeid(engine::DelayTime), 0.7f},
    {"Show", R"({"Type":"Show"})", &typeid(engine::Show), 0.0f},
    {"Hide", R"({"Type":"Hide"})", &typeid(engine::Hide), 0.0f},
    {"MixTakesTheLongestPart",
     R"({"Type":"Mix","Actions":[{"Type":"Delay","Duration":0.2},{"Type":"FadeTo","Duration":0.5},{"Type":"Nope"}]})",
     &typeid(engine::Spawn), 0.5f},
    {"Wave", R"({"Type":"Wave","Duration":1.5})", &typeid(engine::GridEffect), 1.5f},
    {"SplitRows", R"({"Type":"SplitRows","Duration":0.9,"Count":4})", &typeid(engine::GridEffect), 0.9f},
    {"EaseIn", R"({"Type":"MoveBy","Duration":0.5,"Ease":{"Type":"In","Rate":3}})", &typeid(engine::EaseIn), 0.5f},
    {"EaseElasticOut", R"({"Type":"MoveBy","Duration":0.5,"Ease":{"Type":"ElasticOut"}})",
     &typeid(engine::EaseElasticOut), 0.5f},
    {"EaseBackInOutWord", R"({"Type":"ScaleTo","Duration":0.5,"Ease":{"Type":"BackInOut"}})",
     &typeid(engine::EaseBackInOut), 0.5f},
    {"EmptyEaseLeavesTheAction", R"({"Type":"ScaleTo","Duration":0.5,"Ease":{"Type":""}})", &typeid(engine::ScaleTo),
     0.5f},
    {"InstantStepIsNeverEased", R"({"Type":"Show","Ease":{"Type":"Bogus"}})", &typeid(engine::Show), 0.0f},
    {"NonFiniteDurationReadsAsZero", R"({"Type":"Delay","Duration":"nan"})", &typeid(engine::DelayTime), 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Words, ActionSequenceCreatorKindTest, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// The grid and tile words, including the two that begin with a shorter word of the table.
TEST_F(ActionSequenceCreatorTest, GridWordsSelectTheirOwnEffectWithTheirParameters)
{
    // Since a type is accepted by its beginning, Wave3D also matches Wave and ShakeyTiles also
    // matches Shakey. The longer word must win, or both would yield the effect of the shorter one.
    const struct {
        const char* type;
        engine::GridEffect::Kind kind;
    } cases[] = {
        {"Wave3D", engine::GridEffect::Kind::Waves3D},
        {"Wave", engine::GridEffect::Kind::Waves},
        {"ShakeyTiles", engine::GridEffect::Kind::ShakyTiles3D},
        {"Shakey", engine::GridEffect::Kind::Shaky3D},
        {"Twirl", engine::GridEffect::Kind::Twirl},
        {"Liquid", engine::GridEffect::Kind::Liquid},
        {"Ripple", engine::GridEffect::Kind::Ripple3D},
        {"Lens", engine::GridEffect::Kind::Lens3D},
        {"Shuffle", engine::GridEffect::Kind::ShuffleTiles},
        {"FadeOutTRTiles", engine::GridEffect::Kind::FadeOutTRTiles},
        {"FadeOutBLTiles", engine::GridEffect::Kind::FadeOutBLTiles},
        {"FadeOutUpTiles", engine::GridEffect::Kind::FadeOutUpTiles},
        {"FadeOutDownTiles", engine::GridEffect::Kind::FadeOutDownTiles},
        {"TurnOffTiles", engine::GridEffect::Kind::TurnOffTiles},
        {"JumpTiles", engine::GridEffect::Kind::JumpTiles3D},
        {"SplitCols", engine::GridEffect::Kind::SplitCols},
        {"SplitRows", engine::GridEffect::Kind::SplitRows},
    };
    for (const auto& c : cases) {
        // One step text serves all the words, and each effect is checked for the parameters listed
        // below. The line breaks inside the raw string are plain white space to the JSON reader.
        const std::string step = std::string(R"({"Type":")") + c.type +
                                 R"(","Duration":1.25,"SizeWH":[8,6],"Count":3,"Value":"7.9","Radius":40,
                                 "PositionXY":[100,50]})";
        auto* effect = dynamic_cast<engine::GridEffect*>(build(step, true));
        ASSERT_NE(effect, nullptr) << c.type;
        EXPECT_EQ(effect->getKind(), c.kind) << c.type;
        EXPECT_FLOAT_EQ(effect->getDuration(), 1.25f) << c.type;
        const engine::GridEffect::Parameters& p = effect->getParameters();
        // The two split effects are left out of the grid size check; their step carries a Count as
        // well as SizeWH.
        if (c.kind != engine::GridEffect::Kind::SplitCols && c.kind != engine::GridEffect::Kind::SplitRows) {
            EXPECT_EQ(p.gridSize, engine::Size(8.0f, 6.0f)) << c.type;
        }
        if (c.kind == engine::GridEffect::Kind::Shaky3D || c.kind == engine::GridEffect::Kind::ShakyTiles3D) {
            // The Value "7.9" is cut to its integer part, not rounded to 8.
            EXPECT_EQ(p.range, 7) << c.type;
            EXPECT_FALSE(p.shakeZ) << c.type;
        }
        if (c.kind == engine::GridEffect::Kind::Ripple3D || c.kind == engine::GridEffect::Kind::Twirl) {
            // Grid effects are never mirrored: the centre stays where the data puts it.
            EXPECT_EQ(p.position, engine::Vec2(100.0f, 50.0f)) << c.type;
        }
    }
    // No seed is given in this step, so 25 is the value used when the data has none.
    auto* shuffle = dynamic_cast<engine::GridEffect*>(build(R"({"Type":"Shuffle","Duration":1})", false));
    ASSERT_NE(shuffle, nullptr);
    EXPECT_EQ(shuffle->getParameters().seed, 25u);
    // Ripple reads its count from Count and its amplitude from Value, whereas the shaking effects
    // above take their range from Value.
    auto* ripple =
        dynamic_cast<engine::GridEffect*>(build(R"({"Type":"Ripple","Radius":40,"Count":3,"Value":2})", false));
    ASSERT_NE(ripple, nullptr);
    EXPECT_FLOAT_EQ(ripple->getParameters().radius, 40.0f);
    EXPECT_EQ(ripple->getParameters().count, 3u);
    EXPECT_FLOAT_EQ(ripple->getParameters().amplitude, 2.0f);
}

// ---- values ------------------------------------------------------------------------------------

TEST_F(ActionSequenceCreatorTest, ScaleRotationColourAndOpacityReachTheirValues)
{
    // Built with mirroring on, yet the scale arrives unchanged: a mirrored side does not turn the
    // x scale negative.
    engine::Node* scaled = runToEnd(build(R"({"Type":"ScaleTo","Duration":0.5,"ScaleXY":[2,"3"]})", true));
    EXPECT_FLOAT_EQ(scaled->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(scaled->getScaleY(), 3.0f);
    // Mirroring reverses the direction of a rotation, so 30 degrees become -30. The RotateTo on
    // the next line is built without mirroring and keeps its sign.
    EXPECT_FLOAT_EQ(runToEnd(build(R"({"Type":"RotateBy","Duration":0.5,"Angle":30})", true))->getRotation(), -30.0f);
    EXPECT_FLOAT_EQ(runToEnd(build(R"({"Type":"RotateTo","Duration":0.5,"Angle":30})", false))->getRotation(), 30.0f);
    // Colour parts are limited to 255, so 300 gives 255. Opacity further down behaves differently
    // and keeps the low byte instead.
    engine::Node* tinted = runToEnd(build(R"({"Type":"TintTo","Duration":0.5,"ColorRGB":[10,"20",300]})", true));
    EXPECT_EQ(tinted->getColor().r, 10);
    EXPECT_EQ(tinted->getColor().g, 20);
    EXPECT_EQ(tinted->getColor().b, 255);
    // Two entries are too few for a colour, and the whole value is then replaced: red ends at 0
    // although the data says 10.
    engine::Node* shortColour = runToEnd(build(R"({"Type":"TintTo","Duration":0.5,"ColorRGB":[10,20]})", true));
    EXPECT_EQ(shortColour->getColor().r, 0);
    // The low byte of the integer part: 300.7 gives 44.
    auto* fade = dynamic_cast<engine::FadeTo*>(build(R"({"Type":"FadeTo","Duration":0.5,"Value":"300.7"})", true));
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getToOpacity(), 44);
}

// ---- failing steps -----------------------------------------------------------------------------

TEST_F(ActionSequenceCreatorTest, FailingStepsAreLeftOutAndNothingLeftGivesNoSequence)
{
    // Created before the sequence is built, so that it is already listening when the dropped steps
    // are logged.
    testsupport::LogCapture log;
    ActionSequenceCreator* creator = ActionSequenceCreator::create();
    // Seven steps go in and two come out. The five between Delay and FadeTo each fail in their own
    // way: an unknown type, a bare string in place of an object, an unknown ease, a Bezier with
    // one point instead of the three used above, and a Mix none of whose parts can be built.
    engine::Sequence* sequence =
        creator->createSequence(stepsOf(R"([{"Type":"Delay","Duration":0.25},{"Type":"Teleport","Duration":1},"MoveTo",
                   {"Type":"MoveBy","Duration":1,"Ease":{"Type":"Sideways"}},
                   {"Type":"BezierTo","Duration":1,"Bezier":{"BezierPoint":[{"PositionXY":[1,1]}]}},
                   {"Type":"Mix","Actions":[{"Type":"Nope"}]},
                   {"Type":"FadeTo","Duration":0.5}])"),
                                options(true));
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->getActions().size(), 2u);
    EXPECT_EQ(typeid(*sequence->getActions()[0]), typeid(engine::DelayTime));
    EXPECT_EQ(typeid(*sequence->getActions()[1]), typeid(engine::FadeTo));
    // The surviving steps run one after the other, 0.25 + 0.5 = 0.75 s; the dropped ones leave no
    // gap behind.
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
    EXPECT_TRUE(log.contains("Teleport"));
    EXPECT_TRUE(log.contains("Sideways"));

    // When nothing can be built the result is null, not an empty sequence, and the same holds for
    // an empty array and for null input. Callers have to check before running it.
    EXPECT_EQ(creator->createSequence(stepsOf(R"([{"Type":"Teleport"},{"Type":"MoveBy","Ease":{"Type":"x"}}])")),
              nullptr);
    EXPECT_EQ(creator->createSequence(stepsOf("[]")), nullptr);
    EXPECT_EQ(creator->createSequence(nullptr), nullptr);
    EXPECT_EQ(creator->createAction(nullptr), nullptr);
}

TEST_F(ActionSequenceCreatorTest, OptionsAreKeptForTheNextCreation)
{
    ActionSequenceCreator* creator = ActionSequenceCreator::create();
    // A copy, so the values stay those of a new creator even after the next call stores other
    // options.
    const Options defaults = creator->getOptions();
    EXPECT_TRUE(defaults.flipPosX);
    EXPECT_EQ(defaults.executorNumber, 0);
    EXPECT_EQ(defaults.actionFieldSize, engine::Size(0.0f, 0.0f));
    // The empty array yields no sequence, but the options are stored all the same, as the getters
    // below show.
    creator->createSequence(stepsOf("[]"), options(false));
    EXPECT_FALSE(creator->getFlipPosXFlag());
    EXPECT_EQ(creator->getExecutorNumber(), 11);
    EXPECT_EQ(creator->getTargetNumber(), 1);
    EXPECT_EQ(creator->getExecutorPos(), engine::Vec2(200.0f, 100.0f));
    EXPECT_EQ(creator->getTargetPos(), engine::Vec2(700.0f, 300.0f));
    EXPECT_EQ(creator->getActionFieldSize(), engine::Size(960.0f, 640.0f));
    // Without new options the stored ones apply: no mirroring now.
    auto* move = dynamic_cast<engine::MoveTo*>(
        onlyAction(creator->createSequence(stepsOf(R"([{"Type":"MoveTo","PositionXY":[100,0]}])"))));
    ASSERT_NE(move, nullptr);
    // With the default flag and the stored width of 960 the end would be 860, so 100 proves that
    // the false flag from the earlier call is still in force.
    EXPECT_EQ(move->getEndPosition(), engine::Vec2(100.0f, 0.0f));
}

TEST_F(ActionSequenceCreatorTest, ParametersReadTheirDefaultsAndTheEaseKeys)
{
    ActionSequenceCreator* creator = ActionSequenceCreator::create();
    ActionSequenceCreator::ActionParameter defaults;
    // An empty dictionary shows what a step gets for each key it leaves out: mirroring on, a scale
    // of 1 and a grid of one cell.
    creator->setParameterFromDictionary(defaults, engine::Dictionary::create());
    EXPECT_TRUE(defaults.autoFlip);
    EXPECT_EQ(defaults.scale, engine::Vec2(1.0f, 1.0f));
    EXPECT_EQ(defaults.gridSize, engine::Size(1.0f, 1.0f));
    EXPECT_FALSE(defaults.hasEase);

    ActionSequenceCreator::ActionParameter eased;
    creator->setParameterFromDictionary(eased, DataConverter::toDictionaryObject(KWJSON::JSONObjectWithString(
                                                   R"({"Type":"MoveBy","Ease":{"Type":"InOut"}})")));
    EXPECT_TRUE(eased.hasEase);
    EXPECT_EQ(eased.ease.type, "InOut");
    // The ease names just its type, so rate 2 and period 0.3 are the values used when those keys
    // are missing.
    EXPECT_FLOAT_EQ(eased.ease.rate, 2.0f);
    EXPECT_FLOAT_EQ(eased.ease.period, 0.3f);
}

} // namespace
