/*
 * Checks the engine's actions by applying them to bare nodes and comparing what the nodes look
 * like afterwards. The bulk is a table of cases run through two parameterised tests: one sets
 * progress directly with update(), the other feeds seconds to step() until the action is done.
 * Both go through the same path: prepare a node, make the action, start it on the node, advance
 * it, stop it, then compare a snapshot of the node with the expected one. The single tests after
 * the table cover what one start and end state can't show, such as call timing, leftover time,
 * reversal, reference counts and frame order. Director state is shared by the whole process, so
 * the fixture resets it around each test.
 */
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/GridEffect.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TintBy.h"
#include "engine/actions/TintTo.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Action;
using engine::Color3B;
using engine::Director;
using engine::FiniteTimeAction;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ActionTest : public ::testing::Test {
protected:
    // Reset before as well as after, so a test starts from the same director state whatever ran
    // earlier in the process.
    void SetUp() override { Director::resetForTests(); }
    void TearDown() override { Director::resetForTests(); }
};

// What a node looks like, for comparing against expectations.
struct Look {
    // The defaults below are the look expected of an untouched node, so an expectation only has to
    // set the fields its action changes.
    Vec2 position;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int opacity = 255;
    Color3B color = Color3B::WHITE;
    bool visible = true;
};

// The initialiser is positional: its order must follow the field order of Look, or values of the
// same type, such as the two scales, would be swapped without a compile error.
Look lookOf(const Node* node)
{
    return Look{node->getPosition(), node->getRotation(), node->getScaleX(), node->getScaleY(),
                node->getOpacity(),  node->getColor(),    node->isVisible()};
}

// Interpolated floats get a tolerance, while opacity, colour and visibility must match exactly,
// which pins down rounding to whole numbers. EXPECT rather than ASSERT lets one run report all
// fields that differ.
void expectLook(const Look& actual, const Look& expected, const std::string& where)
{
    // Adds the stage, such as "mid-way" or "clone", to failure messages, since the same checks run
    // for several stages of a case.
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.position.x, expected.position.x, 0.01f);
    EXPECT_NEAR(actual.position.y, expected.position.y, 0.01f);
    EXPECT_NEAR(actual.rotation, expected.rotation, 0.01f);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 0.001f);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 0.001f);
    EXPECT_EQ(actual.opacity, expected.opacity);
    EXPECT_EQ(actual.color, expected.color);
    EXPECT_EQ(actual.visible, expected.visible);
}

// Like the helpers after it, sets one aspect and leaves the rest at the defaults. The comparison
// therefore also fails if a move happens to turn, scale, fade, tint or hide the node.
Look at(Vec2 p)
{
    Look look;
    look.position = p;
    return look;
}

Look turned(float degrees)
{
    Look look;
    look.rotation = degrees;
    return look;
}

// Takes both axes because a scale action may treat them differently, even to the point of
// mirroring one.
Look scaled(float x, float y)
{
    Look look;
    look.scaleX = x;
    look.scaleY = y;
    return look;
}

Look faded(int opacity)
{
    Look look;
    look.opacity = opacity;
    return look;
}

Look tinted(Color3B color)
{
    Look look;
    look.color = color;
    return look;
}

Look shown(bool visible)
{
    Look look;
    look.visible = visible;
    return look;
}

// One row of the table. `prepare` and `make` are functions, not ready objects, so that each test
// builds its node and action inside its own body, after SetUp, and no two runs share an action
// that has already been started.
struct ActionCase {
    const char* label;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    // Seconds. Compared with getDuration() and also used to work out how many steps the action may
    // take.
    float duration;
    // Instant actions use 1.0 here, so for them update(1) runs twice and the second call must
    // leave the same look.
    float midT; // progress at which `mid` holds
    Look mid;
    Look end;
};

// ActionTest brings the director reset and WithParamInterface brings GetParam(); deriving from
// TestWithParam instead would add a second ::testing::Test base.
class ActionCaseTest : public ActionTest, public ::testing::WithParamInterface<ActionCase> {};

// Stands in for "leave the node as created". An empty std::function would throw when
// c.prepare(node) is called.
void noPreparation(Node*)
{
}

// By hand: start with a target, update(t), and the end state at update(1).
TEST_P(ActionCaseTest, MidWayAndEndByUpdate)
{
    // update() takes progress from 0 to 1, not seconds. With a duration of 2 s and midT 0.5, `mid`
    // is the look after one second.
    const ActionCase& c = GetParam();
    Node* node = Node::create();
    c.prepare(node);
    FiniteTimeAction* action = c.make();
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), c.duration);
    action->startWithTarget(node);
    action->update(c.midT);
    expectLook(lookOf(node), c.mid, "mid-way");
    action->update(1.0f);
    // Stopped before the final comparison, so an action that undid its result in stop() would
    // fail.
    action->stop();
    expectLook(lookOf(node), c.end, "end");
}

// Stepped by dt until done, the end state is the same; and a clone does the same again.
TEST_P(ActionCaseTest, SteppingUntilDoneReachesTheEndAndACloneRepeatsIt)
{
    const ActionCase& c = GetParam();
    // Round 0 runs the action itself. Round 1 makes a new one, clones it before it was ever
    // started and runs only the clone, so the clone must carry all the settings that lead to the
    // same end.
    for (int round = 0; round < 2; ++round) {
        Node* node = Node::create();
        c.prepare(node);
        FiniteTimeAction* original = c.make();
        FiniteTimeAction* action = round == 0 ? original : original->clone();
        ASSERT_NE(action, nullptr);
        // Holds the action for the length of the run; the release() at the end of the round gives
        // this reference back.
        action->retain();
        action->startWithTarget(node);
        int steps = 0;
        // The cap turns an action that never finishes into a failed check instead of a hang.
        while (!action->isDone() && steps < 10000) {
            action->step(kDt);
            ++steps;
        }
        action->stop();
        // Asked after stop(), so stopping must not make a finished action look unfinished.
        EXPECT_TRUE(action->isDone());
        // Expects the fewest frames that cover the duration: 0.75 s gives 45. The small
        // subtraction keeps a quotient a hair above a whole number from being rounded up to an
        // extra frame. An instant action gives 0 from the ceiling, and the maximum makes that the
        // one step it needs to run at all.
        EXPECT_EQ(steps, std::max(1, static_cast<int>(std::ceil(c.duration / kDt - 1e-4))));
        expectLook(lookOf(node), c.end, round == 0 ? "stepped" : "clone");
        action->release();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionCaseTest,
    ::testing::Values(
        ActionCase{"MoveTo", noPreparation, [] { return engine::MoveTo::create(1.0f, Vec2(100, 50)); }, 1.0f, 0.5f,
                   at({50, 25}), at({100, 50})},
        ActionCase{"MoveBy", [](Node* n) { n->setPosition(Vec2(10, 10)); },
                   [] { return engine::MoveBy::create(0.5f, Vec2(100, 0)); }, 0.5f, 0.5f, at({60, 10}), at({110, 10})},
        ActionCase{"JumpTo", noPreparation, [] { return engine::JumpTo::create(1.0f, Vec2(100, 0), 50, 1); }, 1.0f,
                   0.5f, at({50, 50}), at({100, 0})},
        ActionCase{"JumpByTwoHops", noPreparation, [] { return engine::JumpBy::create(1.0f, Vec2(100, 20), 20, 2); },
                   1.0f, 0.25f, at({25, 25}), at({100, 20})},
        ActionCase{"BezierTo", [](Node* n) { n->setPosition(Vec2(0, 0)); },
                   [] {
                       // Two control points, then the end point, here absolute. Half-way, x = 3/8
                       // * 100 + 1/8 * 100 = 50 and y = 3/8 * 100 + 3/8 * 100 = 75.
                       return engine::BezierTo::create(1.0f, {{0, 100}, {100, 100}, {100, 0}});
                   },
                   1.0f, 0.5f, at({50, 75}), at({100, 0})},
        ActionCase{"BezierBy", [](Node* n) { n->setPosition(Vec2(10, 10)); },
                   [] {
                       // The same curve, but relative to the start: from (10, 10) the half-way
                       // point (50, 75) becomes (60, 85).
                       return engine::BezierBy::create(1.0f, {{0, 100}, {100, 100}, {100, 0}});
                   },
                   1.0f, 0.5f, at({60, 85}), at({110, 10})},
        ActionCase{"RotateTo", noPreparation, [] { return engine::RotateTo::create(1.0f, 90); }, 1.0f, 0.5f,
                   turned(45), turned(90)},
        ActionCase{"RotateToTakesTheShortWay", [](Node* n) { n->setRotation(350); },
                   [] { return engine::RotateTo::create(1.0f, 10); }, 1.0f, 0.5f, turned(360), turned(370)},
        ActionCase{"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return engine::RotateBy::create(2.0f, 90); },
                   2.0f, 0.5f, turned(75), turned(120)},
        ActionCase{"ScaleTo", noPreparation, [] { return engine::ScaleTo::create(1.0f, 3.0f); }, 1.0f, 0.5f,
                   scaled(2, 2), scaled(3, 3)},
        ActionCase{"ScaleToPerAxisMirrors", noPreparation, [] { return engine::ScaleTo::create(1.0f, 2.0f, -1.0f); },
                   1.0f, 0.5f, scaled(1.5f, 0), scaled(2, -1)},
        ActionCase{"ScaleToInstant", noPreparation, [] { return engine::ScaleTo::create(0.0f, 0.0f); }, 0.0f, 1.0f,
                   scaled(0, 0), scaled(0, 0)},
        ActionCase{"ScaleBy", [](Node* n) { n->setScale(1.5f); }, [] { return engine::ScaleBy::create(1.0f, 2.0f); },
                   1.0f, 0.5f, scaled(2.25f, 2.25f), scaled(3, 3)},
        ActionCase{"FadeTo", noPreparation, [] { return engine::FadeTo::create(1.0f, 55); }, 1.0f, 0.5f, faded(155),
                   faded(55)},
        ActionCase{"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return engine::FadeIn::create(1.0f); }, 1.0f,
                   0.5f, faded(128), faded(255)},
        ActionCase{"FadeOut", noPreparation, [] { return engine::FadeOut::create(1.0f); }, 1.0f, 0.5f, faded(128),
                   faded(0)},
        ActionCase{"TintTo", noPreparation, [] { return engine::TintTo::create(1.0f, 0, 100, 200); }, 1.0f, 0.5f,
                   tinted({128, 178, 228}), tinted({0, 100, 200})},
        ActionCase{"TintBy", [](Node* n) { n->setColor(Color3B(200, 100, 100)); },
                   [] { return engine::TintBy::create(1.0f, -100, 0, 50); }, 1.0f, 0.5f, tinted({150, 100, 125}),
                   tinted({100, 100, 150})},
        ActionCase{"BlinkHiddenInFirstHalfOfASlice", noPreparation, [] { return engine::Blink::create(1.0f, 2); },
                   1.0f, 0.1f, shown(false), shown(true)},
        ActionCase{"BlinkShownInSecondHalfOfASlice", noPreparation, [] { return engine::Blink::create(1.0f, 2); },
                   1.0f, 0.3f, shown(true), shown(true)},
        ActionCase{"Place", noPreparation, [] { return engine::Place::create(Vec2(7, 8)); }, 0.0f, 1.0f, at({7, 8}),
                   at({7, 8})},
        ActionCase{"Hide", noPreparation, [] { return engine::Hide::create(); }, 0.0f, 1.0f, shown(false),
                   shown(false)},
        ActionCase{"Show", [](Node* n) { n->setVisible(false); }, [] { return engine::Show::create(); }, 0.0f, 1.0f,
                   shown(true), shown(true)},
        ActionCase{"DelayTimeChangesNothing", noPreparation, [] { return engine::DelayTime::create(0.75f); }, 0.75f,
                   0.5f, Look{}, Look{}},
        ActionCase{"SequenceRunsInTurn", noPreparation,
                   [] {
                       // Progress 0.75 of 2 s is 1.5 s: the first move is complete and the second
                       // half done, giving (100, 50). This call ends its list with nullptr, while
                       // other calls here leave it out; both forms have to work.
                       return engine::Sequence::create(engine::MoveBy::create(1.0f, Vec2(100, 0)),
                                                       engine::MoveBy::create(1.0f, Vec2(0, 100)), nullptr);
                   },
                   2.0f, 0.75f, at({100, 50}), at({100, 100})},
        ActionCase{"SpawnRunsTogether", noPreparation,
                   [] {
                       // The spawn lasts as long as its longest member, 2 s. At 0.5 the 1 s move
                       // has already ended at 100 and must stay there while the rotation is only
                       // at 45.
                       return engine::Spawn::create(engine::MoveBy::create(1.0f, Vec2(100, 0)),
                                                    engine::RotateBy::create(2.0f, 90));
                   },
                   2.0f, 0.5f, Look{{100, 0}, 45}, Look{{100, 0}, 90}},
        ActionCase{"RepeatRestartsEachRound", noPreparation,
                   [] { return engine::Repeat::create(engine::MoveBy::create(0.5f, Vec2(10, 0)), 3); }, 1.5f, 0.5f,
                   at({15, 0}), at({30, 0})},
        ActionCase{"GridEffectKeepsItsTimeAndChangesNothing", noPreparation,
                   [] { return engine::GridEffect::createWaves3D(0.5f, engine::Size(15, 10), 5, 40); }, 0.5f, 0.5f,
                   Look{}, Look{}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ActionTest, SequenceCallsAnInstantActionAtItsPointInTime)
{
    Node* node = Node::create();
    int calls = 0;
    // The call has no length, so it sits exactly at 1 s of 2 s, which is progress 0.5.
    auto* sequence = engine::Sequence::create(engine::MoveBy::create(1.0f, Vec2(100, 0)),
                                              engine::CallFunc::create([&calls] { ++calls; }),
                                              engine::MoveBy::create(1.0f, Vec2(0, 100)));
    sequence->startWithTarget(node);
    sequence->update(0.49f);
    EXPECT_EQ(calls, 0);
    // Lands exactly on the boundary: the first move must be finished and the call made in this
    // same update, without waiting for the second move to progress.
    sequence->update(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
    sequence->update(1.0f);
    // Still 1: later updates must not make the call again.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
}

TEST_F(ActionTest, SequenceAndSpawnTimingOnTheFrameLoop)
{
    // Here the frame loop advances the action through runAction(), so this covers the scheduling
    // as well as the sequence's own arithmetic.
    Director::getInstance()->runWithScene(engine::Scene::create());
    testsupport::FrameDriver driver;
    driver.stepFrames(1);
    Node* node = Node::create();
    Director::getInstance()->getRunningScene()->addChild(node);
    std::vector<long long> calledAt;
    // Both calls use this one lambda, so the entries of calledAt are in the order in which the
    // calls happened.
    auto mark = [&] { calledAt.push_back(driver.frameCount()); };
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create(mark),
        engine::Spawn::create(engine::MoveBy::create(0.5f, Vec2(10, 0)), engine::DelayTime::create(1.0f)),
        engine::CallFunc::create(mark)));
    // Read after the action is attached and after the first frame has run, so the checks compare
    // frame differences and not absolute counts.
    long long start = driver.frameCount();
    // The sequence needs 30 + 60 = 90 frames; the 30 further ones would expose a third call or an
    // action that stays attached.
    driver.stepFrames(120);
    // The driver counts a frame once it has run, so the 30th frame reads 29 while it runs.
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_EQ(calledAt[0] - start, 29);
    // The spawn lasts 1 s, not the 0.5 s of its shorter member, so the second call comes in the
    // 90th frame.
    EXPECT_EQ(calledAt[1] - start, 89);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatOfAnInstantActionRunsEveryRoundInOneStep)
{
    Node* node = Node::create();
    int calls = 0;
    auto* repeat = engine::Repeat::create(engine::CallFunc::create([&calls] { ++calls; }), 3);
    repeat->startWithTarget(node);
    // A round of a zero-length action uses up no time, so all three fit in one frame. Running one
    // round per step would leave calls at 1.
    repeat->step(kDt);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(repeat->isDone());
}

TEST_F(ActionTest, RepeatForeverCarriesTheLeftoverTimeIntoTheNextRound)
{
    Node* node = Node::create();
    auto* forever = engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360));
    forever->startWithTarget(node);
    // 150 frames are 2.5 s, at 360 degrees a second 900 degrees. A frame is worth 6 degrees, so
    // with a tolerance of 0.1 even one frame lost where a round ends would fail the check.
    for (int i = 0; i < 150; ++i) {
        forever->step(kDt);
    }
    EXPECT_FALSE(forever->isDone());
    EXPECT_NEAR(node->getRotation(), 900.0f, 0.1f);
}

TEST_F(ActionTest, SpeedChangesTheRate)
{
    Node* node = Node::create();
    auto* speed = engine::Speed::create(engine::MoveBy::create(1.0f, Vec2(60, 0)), 2.0f);
    speed->startWithTarget(node);
    // 15 frames are 0.25 s, which at double speed is half of the 1 s move: 30 of 60 points.
    for (int i = 0; i < 15; ++i) {
        speed->step(kDt);
    }
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    // Changing the speed midway affects only the time still to come. The next 30 frames are 0.5 s,
    // count as 0.25 s and add 15 points to the 30 already covered. Progress is then 0.75, so the
    // action isn't done.
    speed->setSpeed(0.5f);
    for (int i = 0; i < 30; ++i) {
        speed->step(kDt);
    }
    EXPECT_NEAR(node->getPositionX(), 45.0f, 1e-3f);
    EXPECT_FALSE(speed->isDone());
    EXPECT_EQ(engine::Speed::create(nullptr, 1.0f), nullptr);
}

TEST_F(ActionTest, MovesRunningTogetherAddUp)
{
    Node* node = Node::create();
    auto* right = engine::MoveBy::create(1.0f, Vec2(100, 0));
    auto* up = engine::MoveBy::create(1.0f, Vec2(0, 50));
    right->startWithTarget(node);
    up->startWithTarget(node);
    // The steps alternate, so each move has to add its own share to wherever the node stands. A
    // move that wrote start plus offset outright would wipe out the other's last step.
    for (int i = 0; i < 60; ++i) {
        right->step(kDt);
        up->step(kDt);
    }
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f);
}

TEST_F(ActionTest, ReversesUndo)
{
    // `make` is a function so that each action is created in the loop, right before it is used.
    struct Reversal {
        const char* label;
        std::function<FiniteTimeAction*()> make;
    };
    std::vector<Reversal> reversals = {
        {"MoveBy", [] { return engine::MoveBy::create(1.0f, Vec2(30, -20)); }},
        {"JumpBy", [] { return engine::JumpBy::create(1.0f, Vec2(30, 0), 10, 2); }},
        {"BezierBy",
         [] {
             return engine::BezierBy::create(1.0f, {{0, 40}, {30, 40}, {30, 0}});
         }},
        {"RotateBy", [] { return engine::RotateBy::create(1.0f, 75); }},
        {"ScaleBy", [] { return engine::ScaleBy::create(1.0f, 2.0f, 4.0f); }},
        {"Sequence",
         [] {
             return engine::Sequence::create(engine::MoveBy::create(1.0f, Vec2(10, 0)),
                                             engine::RotateBy::create(1.0f, 20));
         }},
    };
    for (const Reversal& r : reversals) {
        SCOPED_TRACE(r.label);
        Node* node = Node::create();
        node->setPosition(Vec2(5, 5));
        FiniteTimeAction* forward = r.make();
        // Reversed before the forward action has started, so the reverse must follow from the
        // settings alone and not from a recorded start position.
        FiniteTimeAction* backward = forward->reverse();
        ASSERT_NE(backward, nullptr);
        forward->startWithTarget(node);
        forward->update(1.0f);
        forward->stop();
        backward->startWithTarget(node);
        backward->update(1.0f);
        backward->stop();
        // Compares the whole look, so rotation has to be back at 0 and scale at 1 too. ScaleBy(2,
        // 4), for instance, has to be reversed by factors of 1/2 and 1/4.
        expectLook(lookOf(node), at({5, 5}), r.label);
    }
    // An absolute target doesn't say where the node came from, so there is nothing to reverse to.
    EXPECT_EQ(engine::MoveTo::create(1.0f, Vec2(1, 1))->reverse(), nullptr);
    // Scaling by 0 loses the old scale, and 1/0 is no usable factor, so null is expected here too.
    EXPECT_EQ(engine::ScaleBy::create(1.0f, 0.0f)->reverse(), nullptr);
}

// Target for the bound-method forms of CallFunc. Each method leaves its own trace, so the test can
// tell which one ran and with what argument.
class Holder : public engine::Ref {
public:
    static Holder* create() { return engine::createWithInit<Holder>(); }
    bool init() { return true; }
    void noArgument() { ++plainCalls; }
    void withObject(engine::Ref* object) { received = object; }
    void withNode(Node* node) { receivedNode = node; }
    int plainCalls = 0;
    engine::Ref* received = nullptr;
    Node* receivedNode = nullptr;
};

TEST_F(ActionTest, CallFuncFormsWithABoundObject)
{
    Holder* holder = Holder::create();
    Node* node = Node::create();
    Node* argument = Node::create();
    auto* plain = engine::CallFunc::create(holder, ENGINE_CALLFUNC_SELECTOR(Holder::noArgument));
    auto* withObject = engine::CallFunc::create(holder, ENGINE_CALLFUNCO_SELECTOR(Holder::withObject), argument);
    auto* withNode = engine::CallFuncN::create(holder, ENGINE_CALLFUNCN_SELECTOR(Holder::withNode));
    // Each action keeps the holder, and the bound argument, alive.
    EXPECT_EQ(holder->getReferenceCount(), 4u);
    EXPECT_EQ(argument->getReferenceCount(), 2u);
    // Driven through the common base class; a single step must be enough to finish each one.
    for (engine::ActionInstant* action : std::vector<engine::ActionInstant*>{plain, withObject, withNode}) {
        action->startWithTarget(node);
        action->step(kDt);
        EXPECT_TRUE(action->isDone());
    }
    EXPECT_EQ(holder->plainCalls, 1);
    EXPECT_EQ(holder->received, argument);
    // The node form receives the node the action was started on, whereas the object form above
    // receives the argument bound at creation.
    EXPECT_EQ(holder->receivedNode, node);

    Node* seen = nullptr;
    auto* lambda = engine::CallFuncN::create([&seen](Node* target) { seen = target; });
    lambda->startWithTarget(node);
    lambda->step(kDt);
    EXPECT_EQ(seen, node);
    // An empty function or a null object has nothing to call, so creation must fail right away and
    // not when the action runs.
    EXPECT_EQ(engine::CallFunc::create(std::function<void()>{}), nullptr);
    EXPECT_EQ(engine::CallFunc::create(nullptr, ENGINE_CALLFUNC_SELECTOR(Holder::noArgument)), nullptr);
}

TEST_F(ActionTest, RemoveSelfTakesTheTargetOutOfItsParent)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    auto* remove = engine::RemoveSelf::create();
    // Keeps the child alive once the parent lets go of it, so that getParent() can still be asked
    // afterwards.
    child->retain();
    remove->startWithTarget(child);
    remove->step(kDt);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    child->release();
}

// Records the frames a sprite would show.
class FrameRecorder : public Node {
public:
    static FrameRecorder* create() { return engine::createWithInit<FrameRecorder>(); }
    // Only records the pointer and takes no reference; the frames belong to the test, which
    // outlives the recording.
    void setSpriteFrame(engine::SpriteFrame* frame) override { shown.push_back(frame); }
    std::vector<engine::SpriteFrame*> shown;
};

TEST_F(ActionTest, AnimateShowsEachFrameInTurnAndReversed)
{
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i) {
        auto* frame = new engine::SpriteFrame();
        frame->autorelease();
        frames.push_back(frame);
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, 0.25f);
    // Four frames of 0.25 s make 1 s, so each frame covers a quarter of the progress.
    auto* animate = engine::Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);
    FrameRecorder* node = FrameRecorder::create();
    animate->startWithTarget(node);
    animate->update(0.0f);
    // 0.3 * 4 = 1.2 picks frame 1, and 0.6 * 4 = 2.4 picks frame 2. At 1.0 the product is 4, one
    // past the end, so the last frame, 3, must be kept.
    animate->update(0.3f);
    animate->update(0.6f);
    animate->update(1.0f);
    EXPECT_EQ(node->shown, (std::vector<engine::SpriteFrame*>{frames[0], frames[1], frames[2], frames[3]}));

    node->shown.clear();
    auto* backwards = animate->reverse();
    backwards->startWithTarget(node);
    // In the reversed order 0.1 is still the first quarter, now frame 3, and 0.9 the last, now
    // frame 0.
    backwards->update(0.1f);
    backwards->update(0.9f);
    EXPECT_EQ(node->shown, (std::vector<engine::SpriteFrame*>{frames[3], frames[0]}));

    // Set before the next Animate is created, whose duration must then count both loops.
    animation->setLoops(2);
    auto* twice = engine::Animate::create(animation);
    EXPECT_FLOAT_EQ(twice->getDuration(), 2.0f);
    node->shown.clear();
    twice->startWithTarget(node);
    // Over two loops 0.4 is 0.8 of the first, which is frame 3; 0.55 is 0.1 of the second, back at
    // frame 0.
    twice->update(0.4f);
    twice->update(0.55f);
    EXPECT_EQ(node->shown, (std::vector<engine::SpriteFrame*>{frames[3], frames[0]}));
    // An animation without frames gives nothing to show, so no action is made.
    EXPECT_EQ(engine::Animate::create(engine::Animation::create()), nullptr);
}

TEST_F(ActionTest, GridEffectsKeepTheirKindAndParameters)
{
    auto* effect = engine::GridEffect::createRipple3D(2.0f, engine::Size(32, 24), Vec2(160, 240), 240, 4, 160);
    // Everything is read from the clone, so this checks both what the factory stored and that
    // cloning carries it over.
    auto* copy = effect->clone();
    EXPECT_EQ(copy->getKind(), engine::GridEffect::Kind::Ripple3D);
    EXPECT_STREQ(copy->getKindName(), "Ripple3D");
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    EXPECT_EQ(copy->getParameters().position, Vec2(160, 240));
    EXPECT_EQ(copy->getParameters().count, 4u);
    EXPECT_STREQ(engine::GridEffect::createShakyTiles3D(1, {4, 4}, 5, false)->getKindName(), "ShakyTiles3D");
    EXPECT_STREQ(engine::GridEffect::createSplitRows(1, 3)->getKindName(), "SplitRows");
}

} // namespace
