/*
 * Checks the easing wrappers against tabulated curve values. Each case names a curve, wraps a 2 s
 * move of 100 points in it and lists the expected eased progress at the six shared points. Three
 * tests run over the table: the curve function on its own, the position of a node stepped frame by
 * frame, and the reversed action against the forward one. The x position divided by 100 is the
 * eased progress, which lets one table serve both the first and the second test. A separate test
 * covers arguments that must be refused.
 */
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/EaseBounceInOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/EaseElasticInOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using engine::ActionEase;
using engine::ActionInterval;
using engine::MoveBy;
using engine::Node;
using engine::Vec2;

namespace {

// Progress points where each curve parts from its neighbours (in from out, in-out from a straight
// line, one power from another, a curve from its variants).
constexpr std::array<float, 6> kPoints = {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f};

// One curve. `make` wraps whatever interval action it is given, so each test can supply a new
// move, and the entries of `expected` line up with kPoints by index.
struct EaseCase {
    const char* label;
    std::function<ActionEase*(ActionInterval*)> make;
    // Robert Penner's easing equations at kPoints (the power curves generalise his quadratic,
    // cubic and quartic ones to any rate), worked out apart from this code.
    std::array<double, kPoints.size()> expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const EaseCase& c, std::ostream* out)
{
    *out << c.label;
}

class EaseTest : public ::testing::TestWithParam<EaseCase> {
protected:
    // The director is shared by the process, so it is reset on both sides of a test.
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override { engine::Director::resetForTests(); }
};

TEST_P(EaseTest, FollowsTheStandardCurve)
{
    const EaseCase& c = GetParam();
    // ease() is called directly here, without a target, so only the curve is tested and not the
    // move inside it.
    ActionEase* ease = c.make(MoveBy::create(2.0f, Vec2(100, 0)));
    ASSERT_NE(ease, nullptr);
    // Easing bends the progress but must not change how long the action takes.
    EXPECT_FLOAT_EQ(ease->getDuration(), 2.0f);
    // The ends are checked tightly because some formulas miss them: 2^(10(t - 1)) gives about
    // 0.000977 at 0, far outside the tolerance, so such a curve has to treat its ends specially.
    EXPECT_NEAR(ease->ease(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ease->ease(1.0f), 1.0f, 1e-6f);
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        EXPECT_NEAR(ease->ease(kPoints[i]), c.expected[i], 1e-5) << "t = " << kPoints[i];
    }
    // One point is enough to see that the rate or period was cloned: at 0.25 a rate of 2 gives
    // 0.0625 and a rate of 3 gives 0.015625.
    EXPECT_NEAR(ease->clone()->ease(kPoints[1]), c.expected[1], 1e-5);
}

// An eased 2 s move of 100 points stepped at 1/60 s stands at 100 times the eased progress in the
// frame of each point, and ends on its target.
TEST_P(EaseTest, AnEasedMoveStandsOnTheCurveFrameByFrame)
{
    const EaseCase& c = GetParam();
    Node* node = Node::create();
    ActionEase* ease = c.make(MoveBy::create(2.0f, Vec2(100, 0)));
    ease->startWithTarget(node);
    // Runs on across the points and isn't restarted, so the node makes a single continuous pass.
    int frame = 0;
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        // 2 s are 120 frames, so the points fall on frames 12, 30, 48, 72, 90 and 108. Rounding
        // keeps a product slightly off a whole number, as with 0.1f, from shifting the frame by
        // one.
        for (; frame < static_cast<int>(std::lround(kPoints[i] * 120.0f)); ++frame) {
            ease->step(1.0f / 60.0f);
        }
        // The first step must already count in full. With the quadratic ease-in the node stands at
        // 1.0 after 12 frames; being one frame behind would give about 0.84.
        EXPECT_NEAR(node->getPositionX(), 100.0 * c.expected[i], 1e-3) << "frame " << frame;
    }
    // Steps through to the end, where curves that overshoot on the way, such as back and elastic,
    // must settle on 100 as well.
    while (!ease->isDone()) {
        ease->step(1.0f / 60.0f);
    }
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
}

// The reverse plays the same path backwards: at t it stands where the original stood at 1 - t.
TEST_P(EaseTest, TheReverseRetracesThePath)
{
    const EaseCase& c = GetParam();
    Node* forwardNode = Node::create();
    Node* backwardNode = Node::create();
    // The reversed move is relative too, so its node has to start where the forward one ends.
    backwardNode->setPosition(Vec2(100, 0));
    ActionEase* forward = c.make(MoveBy::create(2.0f, Vec2(100, 0)));
    // The result is used as an interval action from here on; the cast yields null, and the next
    // line stops the test, if the reverse is of another kind.
    auto* backward = dynamic_cast<ActionInterval*>(forward->reverse());
    ASSERT_NE(backward, nullptr);
    forward->startWithTarget(forwardNode);
    backward->startWithTarget(backwardNode);
    for (float t : kPoints) {
        // Example with the quadratic ease-in at t = 0.1: the forward node is at 100 * 0.9^2 = 81,
        // so the backward one must have covered 19 of its 100 points. That is the ease-out value
        // 0.19, so reversing only the move and keeping the ease-in would fail.
        forward->update(1.0f - t);
        backward->update(t);
        EXPECT_NEAR(backwardNode->getPositionX(), forwardNode->getPositionX(), 1e-3f) << "t = " << t;
    }
}

// kPoints is symmetric about 0.5, which helps when checking or adding rows: an Out row is 1 minus
// the matching In row read from right to left. BackIn ends in 0.591172, so BackOut starts with
// 0.408828. The in-out rows mirror themselves, for example 0.02 and 0.98. Values below 0 or above
// 1 are intended for back and elastic curves, so results must not be clamped. The second
// ElasticOut row shows that the period matters: at 0.1 it gives 0.845492 instead of 1.25.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{"In",
                               [](ActionInterval* a) { return engine::EaseIn::create(a, 2.0f); },
                               {0.01, 0.0625, 0.16, 0.36, 0.5625, 0.81}},
                      EaseCase{"InRate3",
                               [](ActionInterval* a) { return engine::EaseIn::create(a, 3.0f); },
                               {0.001, 0.015625, 0.064, 0.216, 0.421875, 0.729}},
                      EaseCase{"Out",
                               [](ActionInterval* a) { return engine::EaseOut::create(a, 2.0f); },
                               {0.19, 0.4375, 0.64, 0.84, 0.9375, 0.99}},
                      EaseCase{"OutRate3",
                               [](ActionInterval* a) { return engine::EaseOut::create(a, 3.0f); },
                               {0.271, 0.578125, 0.784, 0.936, 0.984375, 0.999}},
                      EaseCase{"InOut",
                               [](ActionInterval* a) { return engine::EaseInOut::create(a, 2.0f); },
                               {0.02, 0.125, 0.32, 0.68, 0.875, 0.98}},
                      EaseCase{"InOutRate3",
                               [](ActionInterval* a) { return engine::EaseInOut::create(a, 3.0f); },
                               {0.004, 0.0625, 0.256, 0.744, 0.9375, 0.996}},
                      EaseCase{"SineIn",
                               [](ActionInterval* a) { return engine::EaseSineIn::create(a); },
                               {0.012312, 0.076120, 0.190983, 0.412215, 0.617317, 0.843566}},
                      EaseCase{"SineOut",
                               [](ActionInterval* a) { return engine::EaseSineOut::create(a); },
                               {0.156434, 0.382683, 0.587785, 0.809017, 0.923880, 0.987688}},
                      EaseCase{"SineInOut",
                               [](ActionInterval* a) { return engine::EaseSineInOut::create(a); },
                               {0.024472, 0.146447, 0.345492, 0.654508, 0.853553, 0.975528}},
                      EaseCase{"ExponentialIn",
                               [](ActionInterval* a) { return engine::EaseExponentialIn::create(a); },
                               {0.001953, 0.005524, 0.015625, 0.0625, 0.176777, 0.5}},
                      EaseCase{"ExponentialOut",
                               [](ActionInterval* a) { return engine::EaseExponentialOut::create(a); },
                               {0.5, 0.823223, 0.9375, 0.984375, 0.994476, 0.998047}},
                      EaseCase{"ExponentialInOut",
                               [](ActionInterval* a) { return engine::EaseExponentialInOut::create(a); },
                               {0.001953, 0.015625, 0.125, 0.875, 0.984375, 0.998047}},
                      EaseCase{"BackIn",
                               [](ActionInterval* a) { return engine::EaseBackIn::create(a); },
                               {-0.014314, -0.064137, -0.099352, -0.029028, 0.182590, 0.591172}},
                      EaseCase{"BackOut",
                               [](ActionInterval* a) { return engine::EaseBackOut::create(a); },
                               {0.408828, 0.817410, 1.029028, 1.099352, 1.064137, 1.014314}},
                      EaseCase{"BackInOut",
                               [](ActionInterval* a) { return engine::EaseBackInOut::create(a); },
                               {-0.037519, -0.099682, 0.089926, 0.910074, 1.099682, 1.037519}},
                      EaseCase{"ElasticIn",
                               [](ActionInterval* a) { return engine::EaseElasticIn::create(a, 0.3f); },
                               {0.001953, -0.005524, 0.015625, -0.03125, 0.088388, -0.25}},
                      EaseCase{"ElasticOut",
                               [](ActionInterval* a) { return engine::EaseElasticOut::create(a, 0.3f); },
                               {1.25, 0.911612, 1.03125, 0.984375, 1.005524, 0.998047}},
                      EaseCase{"ElasticOutPeriodHalf",
                               [](ActionInterval* a) { return engine::EaseElasticOut::create(a, 0.5f); },
                               {0.845492, 1.176777, 0.980686, 0.995172, 1.005524, 0.999396}},
                      EaseCase{"ElasticInOut",
                               [](ActionInterval* a) { return engine::EaseElasticInOut::create(a, 0.3f); },
                               {-0.000977, -0.007813, -0.0625, 1.0625, 1.007812, 1.000977}},
                      EaseCase{"BounceIn",
                               [](ActionInterval* a) { return engine::EaseBounceIn::create(a); },
                               {0.011875, 0.027344, 0.2275, 0.09, 0.527344, 0.924375}},
                      EaseCase{"BounceOut",
                               [](ActionInterval* a) { return engine::EaseBounceOut::create(a); },
                               {0.075625, 0.472656, 0.91, 0.7725, 0.972656, 0.988125}},
                      EaseCase{"BounceInOut",
                               [](ActionInterval* a) { return engine::EaseBounceInOut::create(a); },
                               {0.03, 0.117188, 0.34875, 0.65125, 0.882812, 0.97}}),
    [](const auto& info) { return std::string(info.param.label); });

// A plain TEST has no fixture, so it resets the director itself. Only EXPECT checks are used, so a
// failed one doesn't return early and skip the reset at the end.
TEST(EaseArgumentsTest, BadArgumentsGiveNoEase)
{
    engine::Director::resetForTests();
    // Refused are a missing inner action, a rate of 0 and a negative period; each must give null
    // at creation.
    EXPECT_EQ(engine::EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(engine::EaseOut::create(MoveBy::create(1.0f, Vec2(1, 0)), 0.0f), nullptr);
    EXPECT_EQ(engine::EaseElasticOut::create(MoveBy::create(1.0f, Vec2(1, 0)), -1.0f), nullptr);
    // Without a period argument the elastic curves use 0.3, the same value the elastic rows in the
    // table mostly pass explicitly.
    EXPECT_FLOAT_EQ(engine::EaseElasticIn::create(MoveBy::create(1.0f, Vec2(1, 0)))->getPeriod(), 0.3f);
    engine::Director::resetForTests();
}

} // namespace
