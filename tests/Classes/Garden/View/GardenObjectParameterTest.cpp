/*
 * Checks the state that garden actions share through their object: movement values, mode and
 * collision square, along with the two static helpers that change the facing. One helper turns the
 * facing to follow a displacement, the other flips it at random. The random tests depend on the
 * engine's seeded generator, so they seed it before the draws they judge.
 */
#include "Garden/View/GardenObjectParameter.h"

#include "Garden/View/CollisionNode.h"
#include "GardenActionScene.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>

using gardenactiontest::GardenActionScene;
using Parameter = GardenAction::Parameter;

namespace {

class GardenObjectParameterTest : public GardenActionScene {};

TEST_F(GardenObjectParameterTest, ParameterStartsFacingUpRightStillAndNormal)
{
    EXPECT_EQ(parameter->parameter, Parameter{});
    // The comparison above would hold for any defaults, so the values that matter are pinned one
    // by one.
    EXPECT_EQ(parameter->parameter.directionX, 1.0f);
    EXPECT_EQ(parameter->parameter.directionY, 1.0f);
    EXPECT_EQ(parameter->parameter.extra1, 1.0f);
    EXPECT_EQ(parameter->parameter.extra2, 1.0f);
    EXPECT_EQ(parameter->parameter.motionId, 0);
    EXPECT_TRUE(parameter->isThisMode(GardenObjectParameter::Normal));
    EXPECT_FALSE(parameter->isThisMode(GardenObjectParameter::Edit));
    parameter->setMode(GardenObjectParameter::Arrange);
    EXPECT_TRUE(parameter->isThisMode(GardenObjectParameter::Arrange));
    // The accessor hands out the member itself and not a copy, so what callers write through it
    // reaches the actions.
    EXPECT_EQ(&parameter->getParameter(), &parameter->parameter);
}

TEST_F(GardenObjectParameterTest, SetupCollisionCopiesTheNodesSquare)
{
    CollisionNode* node = CollisionNode::create({10, 10});
    node->getSquare() = {1, 2, 3, 4};
    parameter->setupCollision(node);
    EXPECT_EQ(parameter->getSquare(), (CollisionNode::Square{1, 2, 3, 4}));
    // Clearing the node afterwards shows that the square was copied, not referred to. A null node
    // then leaves the last copy as it was.
    node->getSquare() = {};
    EXPECT_EQ(parameter->getSquare(), (CollisionNode::Square{1, 2, 3, 4}));
    parameter->setupCollision(nullptr);
    EXPECT_EQ(parameter->getSquare(), (CollisionNode::Square{1, 2, 3, 4}));
}

struct FacingCase {
    engine::Vec2 displacement;
    float x;
    float y;
};

TEST(GardenObjectParameter, FacingFollowsDisplacementsBeyondOnePoint)
{
    // From facing (-1, 1).
    const FacingCase cases[] = {
        {{1.5f, -1.5f}, 1, -1}, {{1.0f, -1.0f}, -1, 1}, {{0, 0}, -1, 1},
        {{-3, 0.5f}, -1, 1},    {{2, 2}, 1, 1},         {{-1.01f, 1.01f}, -1, 1},
    };
    for (const FacingCase& c : cases) {
        Parameter parameter;
        parameter.directionX = -1.0f;
        GardenObjectParameter::updateDirectionParameter(parameter, c.displacement);
        EXPECT_EQ(parameter.directionX, c.x) << c.displacement.x;
        EXPECT_EQ(parameter.directionY, c.y) << c.displacement.y;
    }
    Parameter fixed;
    fixed.directionFixed = true;
    // Both axes would turn at -50, but a fixed direction ignores the displacement.
    GardenObjectParameter::updateDirectionParameter(fixed, {-50, -50});
    EXPECT_EQ(fixed.directionX, 1.0f);
    EXPECT_EQ(fixed.directionY, 1.0f);
}

// Each axis flips on an odd k = int(1 + 10u): u below 0.1 is k = 1 (flip), [0.1, 0.2) is k = 2.
TEST(GardenObjectParameter, RandomTurnFlipsEachAxisOnItsOwnDraw)
{
    struct Case {
        double u1;
        double u2;
        float x;
        float y;
    };
    // For the first case int(1 + 0.5) = 1 is odd and flips x, while int(1 + 1.5) = 2 leaves y. In
    // the last, 0.95 gives 10 and no flip, and 0.45 gives 5 and a flip.
    const Case cases[] = {{0.05, 0.15, -1, 1}, {0.15, 0.05, 1, -1}, {0.25, 0.95, -1, 1}, {0.95, 0.45, 1, -1}};
    for (const Case& c : cases) {
        long seed = 1;
        // Looks for a seed whose first two draws fall near the wanted values. The targets sit in
        // the middle of bands 0.1 wide, so a tolerance of 0.04 keeps each draw inside its band.
        for (; seed < 1000000; ++seed) {
            engine::Random::srand48(seed);
            const double u1 = engine::Random::lrand48Fraction();
            const double u2 = engine::Random::lrand48Fraction();
            if (std::abs(u1 - c.u1) < 0.04 && std::abs(u2 - c.u2) < 0.04) {
                break;
            }
        }
        ASSERT_LT(seed, 1000000);
        // The search used up both draws, so the generator is seeded again for the helper to get
        // the same two, x first.
        engine::Random::srand48(seed);
        Parameter parameter;
        parameter.directionFixed = true; // flips all the same
        GardenObjectParameter::updateDirectionParameterToRandom(parameter);
        EXPECT_EQ(parameter.directionX, c.x) << c.u1;
        EXPECT_EQ(parameter.directionY, c.y) << c.u2;
    }
}

TEST(GardenObjectParameter, RandomTurnFlipsAboutHalfTheTime)
{
    // The fixed seed makes the counts repeatable. Five of the ten values of k are odd, so about
    // 1000 of 2000 turns flip, with a standard deviation near 22, and the allowed 100 is more than
    // four of those.
    engine::Random::srand48(5);
    int flipsX = 0;
    int flipsY = 0;
    for (int i = 0; i < 2000; ++i) {
        Parameter parameter;
        GardenObjectParameter::updateDirectionParameterToRandom(parameter);
        flipsX += parameter.directionX < 0;
        flipsY += parameter.directionY < 0;
    }
    EXPECT_NEAR(flipsX, 1000, 100);
    EXPECT_NEAR(flipsY, 1000, 100);
}

} // namespace
