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

#include <functional>
#include <string>

using engine::ActionEase;
using engine::ActionInterval;
using engine::MoveBy;
using engine::Node;
using engine::Vec2;

namespace {

struct EaseCase {
    const char* label;
    std::function<ActionEase*(ActionInterval*)> make;
    float atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {
protected:
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override { engine::Director::resetForTests(); }
};

// An ease over a 100-point move: the node's x is 100 times the eased progress.
TEST_P(EaseTest, EasedValueAtHalfWayAndEnds)
{
    const EaseCase& c = GetParam();
    Node* node = Node::create();
    ActionEase* ease = c.make(MoveBy::create(2.0f, Vec2(100, 0)));
    ASSERT_NE(ease, nullptr);
    EXPECT_FLOAT_EQ(ease->getDuration(), 2.0f);
    EXPECT_NEAR(ease->ease(0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(ease->ease(0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(ease->ease(1.0f), 1.0f, 1e-5f);

    ease->startWithTarget(node);
    for (int i = 0; i < 60; ++i) {
        ease->step(1.0f / 60.0f);
    }
    EXPECT_NEAR(node->getPositionX(), 100.0f * c.atHalf, 1e-3f);
    while (!ease->isDone()) {
        ease->step(1.0f / 60.0f);
    }
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);

    ActionEase* copy = ease->clone();
    EXPECT_NEAR(copy->ease(0.5f), c.atHalf, 1e-5f);
    EXPECT_NE(ease->reverse(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(
        EaseCase{"In", [](ActionInterval* a) { return engine::EaseIn::create(a, 2.0f); }, 0.25f},
        EaseCase{"InRate3", [](ActionInterval* a) { return engine::EaseIn::create(a, 3.0f); }, 0.125f},
        EaseCase{"Out", [](ActionInterval* a) { return engine::EaseOut::create(a, 2.0f); }, 0.70710678f},
        EaseCase{"InOut", [](ActionInterval* a) { return engine::EaseInOut::create(a, 2.0f); }, 0.5f},
        EaseCase{"SineIn", [](ActionInterval* a) { return engine::EaseSineIn::create(a); }, 0.29289322f},
        EaseCase{"SineOut", [](ActionInterval* a) { return engine::EaseSineOut::create(a); }, 0.70710678f},
        EaseCase{"SineInOut", [](ActionInterval* a) { return engine::EaseSineInOut::create(a); }, 0.5f},
        EaseCase{"ExponentialIn", [](ActionInterval* a) { return engine::EaseExponentialIn::create(a); }, 0.03025f},
        EaseCase{"ExponentialOut", [](ActionInterval* a) { return engine::EaseExponentialOut::create(a); }, 0.96875f},
        EaseCase{"ExponentialInOut", [](ActionInterval* a) { return engine::EaseExponentialInOut::create(a); }, 0.5f},
        EaseCase{"BackIn", [](ActionInterval* a) { return engine::EaseBackIn::create(a); }, -0.0876975f},
        EaseCase{"BackOut", [](ActionInterval* a) { return engine::EaseBackOut::create(a); }, 1.0876975f},
        EaseCase{"BackInOut", [](ActionInterval* a) { return engine::EaseBackInOut::create(a); }, 0.5f},
        EaseCase{"ElasticIn", [](ActionInterval* a) { return engine::EaseElasticIn::create(a, 0.3f); }, -0.015625f},
        EaseCase{"ElasticOut", [](ActionInterval* a) { return engine::EaseElasticOut::create(a, 0.3f); }, 1.015625f},
        EaseCase{"ElasticInOut", [](ActionInterval* a) { return engine::EaseElasticInOut::create(a, 0.3f); }, 0.5f},
        EaseCase{"BounceIn", [](ActionInterval* a) { return engine::EaseBounceIn::create(a); }, 0.234375f},
        EaseCase{"BounceOut", [](ActionInterval* a) { return engine::EaseBounceOut::create(a); }, 0.765625f},
        EaseCase{"BounceInOut", [](ActionInterval* a) { return engine::EaseBounceInOut::create(a); }, 0.5f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EaseArgumentsTest, BadArgumentsGiveNoEase)
{
    engine::Director::resetForTests();
    EXPECT_EQ(engine::EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(engine::EaseOut::create(MoveBy::create(1.0f, Vec2(1, 0)), 0.0f), nullptr);
    EXPECT_EQ(engine::EaseElasticOut::create(MoveBy::create(1.0f, Vec2(1, 0)), -1.0f), nullptr);
    EXPECT_FLOAT_EQ(engine::EaseElasticIn::create(MoveBy::create(1.0f, Vec2(1, 0)))->getPeriod(), 0.3f);
    engine::Director::resetForTests();
}

} // namespace
