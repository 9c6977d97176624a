/*
 * Checks the operator that gives orders to garden objects: gathering units toward a point and
 * playing an action by id. Gathering writes speed, direction and duration into the unit's
 * parameter and starts the parameter-driven action, which then moves the unit frame by frame. The
 * parameterised test reads the parameter first, then follows the dash to its end. The other tests
 * cover who is left alone: still things, null arguments, foreign array elements and objects of
 * another type.
 */
#include "Classes/Garden/View/GardenObjectScene.h"

#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenObjectOperator.h"
#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;
using gardenobjecttest::currentActionId;
using gardenobjecttest::GardenObjectScene;

namespace {

class GardenObjectOperatorTest : public GardenObjectScene {
protected:
    void SetUp() override
    {
        GardenObjectScene::SetUp();
        container = GardenObjectContainer::create();
        gatherer = GardenObjectOperator::create();
    }

    engine::RefPtr<GardenObjectContainer> container;
    engine::RefPtr<GardenObjectOperator> gatherer;
};

// Speed holds magnitudes in points per second, and the sign of each axis sits in direction. The
// end is therefore start + speed * direction * 3 seconds.
struct GatherCase {
    std::string name;
    Vec2 start;
    Vec2 point;
    Vec2 speed;
    Vec2 direction;
    // Where the unit stands when the dash ends.
    Vec2 end;
};

class GardenObjectGatherTest : public GardenObjectOperatorTest, public ::testing::WithParamInterface<GatherCase> {};

TEST_P(GardenObjectGatherTest, UnitDashesThreeSecondsTowardThePoint)
{
    const GatherCase& c = GetParam();
    GardenObjectAction* object = unit("u", c.start);
    object->startup();
    container->add(object);
    gatherer->gatherObject(container.get(), c.point);

    const GardenAction::Parameter& movement = object->getParameter()->getParameter();
    EXPECT_NEAR(movement.speedX, c.speed.x, 1e-3f);
    EXPECT_NEAR(movement.speedY, c.speed.y, 1e-3f);
    EXPECT_EQ(Vec2(movement.directionX, movement.directionY), c.direction);
    EXPECT_TRUE(movement.directionFixed);
    EXPECT_EQ(movement.motionId, 6);
    EXPECT_EQ(currentActionId(object), GardenAction::kDependenceParameter);

    // Where the unit stood after the last frame of the dash.
    GardenAction* dash = object->getCurrentAction();
    Vec2 reached = object->getPosition();
    const double started = driver.elapsedSeconds();
    // The position is noted only while the dash is still the current action, so movement by
    // whatever follows it does not count. Three seconds are 180 frames at 60 per second, and the
    // limit of 200 leaves a little room before the wait fails.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (object->getCurrentAction() != dash) {
                return true;
            }
            reached = object->getPosition();
            return false;
        },
        200));
    EXPECT_NEAR(driver.elapsedSeconds() - started, 3.0, 1.5 / 60.0);
    // Within one frame of the dash's speed.
    EXPECT_NEAR(reached.x, c.end.x, c.speed.x / 60.0f + 1e-3f);
    EXPECT_NEAR(reached.y, c.end.y, c.speed.y / 60.0f + 1e-3f);
}

// Near points are reached in full: NearBelowRight lies (-60, 90) away, which gives 20 and 30
// points per second. The far cases cover 0.4 of the way: FarAbove lies (-100, -400) away, so it
// moves (-40, -160) and ends at (260, 640). An axis with no distance counts as 2 points, which is
// 2 at the point itself and 0.8 after the far scaling.
INSTANTIATE_TEST_SUITE_P(
    NearAndFar, GardenObjectGatherTest,
    ::testing::Values(
        // On the point: a little up and to the right.
        GatherCase{"OnThePoint", Vec2(300.0f, 300.0f), Vec2(300.0f, 300.0f), Vec2(2.0f / 3.0f, 2.0f / 3.0f),
                   Vec2(1.0f, 1.0f), Vec2(302.0f, 302.0f)},
        // 400 points left and level: 160 of them in 3 s, and 0.8 up.
        GatherCase{"FarLeftAndLevel", Vec2(100.0f, 300.0f), Vec2(500.0f, 300.0f), Vec2(160.0f / 3.0f, 0.8f / 3.0f),
                   Vec2(1.0f, 1.0f), Vec2(260.0f, 300.8f)},
        GatherCase{"NearBelowRight", Vec2(400.0f, 300.0f), Vec2(340.0f, 390.0f), Vec2(20.0f, 30.0f),
                   Vec2(-1.0f, 1.0f), Vec2(340.0f, 390.0f)},
        GatherCase{"FarAbove", Vec2(300.0f, 800.0f), Vec2(200.0f, 400.0f), Vec2(40.0f / 3.0f, 160.0f / 3.0f),
                   Vec2(-1.0f, -1.0f), Vec2(260.0f, 640.0f)}),
    [](const ::testing::TestParamInfo<GatherCase>& info) { return info.param.name; });

TEST_F(GardenObjectOperatorTest, GatheringLeavesStillThingsWhereTheyAre)
{
    GardenObjectPositionFixed* thing = still("s", Vec2(100.0f, 100.0f));
    GardenObjectAction* object = unit("u", Vec2(100.0f, 300.0f));
    thing->startup();
    object->startup();
    container->add(thing);
    container->add(object);
    // Both objects were started, so the thing has an action to compare with. Finding the same
    // pointer afterwards shows that its action was not even restarted.
    GardenAction* standing = thing->getCurrentAction();
    gatherer->gatherObject(container.get(), Vec2(300.0f, 300.0f));
    // A null container is accepted and does nothing.
    gatherer->gatherObject(nullptr, Vec2(300.0f, 300.0f));
    EXPECT_EQ(thing->getCurrentAction(), standing);
    EXPECT_EQ(thing->getParameter()->getParameter().speedX, 0.0f);
    EXPECT_EQ(currentActionId(object), GardenAction::kDependenceParameter);
}

TEST_F(GardenObjectOperatorTest, PlaysAnActionOnOneObjectAnArrayOrOneTypeOfTheContainer)
{
    GardenObjectAction* first = unit("u1", Vec2(100.0f, 100.0f));
    GardenObjectPositionFixed* thing = still("s", Vec2(200.0f, 100.0f));
    GardenObjectAction* second = unit("u2", Vec2(300.0f, 100.0f));
    container->add(first);
    container->add(thing);
    container->add(second);

    // The type argument limits the order to units. The thing was never started and stays without
    // an action, which reads as id 0.
    gatherer->playAction(container.get(), GardenAction::kJump, GardenObject::TypeUnit);
    EXPECT_EQ(currentActionId(first), GardenAction::kJump);
    EXPECT_EQ(currentActionId(second), GardenAction::kJump);
    EXPECT_EQ(currentActionId(thing), 0);

    engine::Array* some = engine::Array::create();
    some->addObject(thing);
    // An array inside the array is not a garden object and has to be skipped.
    some->addObject(engine::Array::create());
    gatherer->playAction(some, GardenAction::kWin);
    EXPECT_EQ(currentActionId(thing), GardenAction::kWin);

    // Neither kNone nor a null object changes anything, so the unit goes on with the jump. The
    // kPowerUp call below shows that the same overload does replace the action when given a real
    // id.
    gatherer->playAction(first, GardenAction::kNone);
    gatherer->playAction(static_cast<GardenObject*>(nullptr), GardenAction::kWin);
    EXPECT_EQ(currentActionId(first), GardenAction::kJump);
    gatherer->playAction(first, GardenAction::kPowerUp);
    EXPECT_EQ(currentActionId(first), GardenAction::kPowerUp);
}

} // namespace
