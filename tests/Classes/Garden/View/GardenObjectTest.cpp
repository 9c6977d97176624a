/*
 * Drives garden objects frame by frame in a test scene and checks how they turn, move, sort by
 * depth, act, and answer taps, drags and contacts. Most cases place an object with the unit or
 * still helpers of the scene base class, set it going, step the driver or send a touch, then read
 * back direction, position, action id or the shared call log. Two kinds recur: units, which act
 * and react, and still things, which do not. Collisions are checked after an explicit collision
 * pass. Random outcomes are pinned by working out the expected turn from a seed before the code
 * under test draws.
 */
#include "Classes/Garden/View/GardenObjectScene.h"

#include "Core/Scene/KWScene.h"
#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Size;
using engine::Vec2;
using gardenobjecttest::currentActionId;
using gardenobjecttest::GardenObjectScene;
using gardenobjecttest::randomTurnFromSeed;

namespace {

class GardenObjectTest : public GardenObjectScene {
protected:
    // Measures depth from the top of the visible area, so a smaller y gives a larger z order and
    // draws in front. The cast cuts off the fraction: with a visible height of 960, y = 400.5
    // gives 559.5 and so 559.
    static int depthFor(float y) { return static_cast<int>(KWScene::getVisibleSize().height - y); }
};

TEST_F(GardenObjectTest, SetUpGivesEachPartItsOrderAndTheObjectForgetsThemWhenItGoes)
{
    // Declared outside the block so that both nodes outlive the object that made them; their
    // observer links can then be read after the object is gone.
    engine::RefPtr<GardenTouchLayer> touch;
    engine::RefPtr<CollisionNode> collision;
    {
        GardenObjectAction* object = unit("u", Vec2(100.0f, 100.0f));
        EXPECT_EQ(object->getContentSize(), Size(1.0f, 1.0f));
        EXPECT_EQ(object->getActionDirector()->getActor(), static_cast<GardenActionActor*>(object));
        EXPECT_TRUE(object->getParameter()->isThisMode(GardenObjectParameter::Normal));
        EXPECT_EQ(object->getImageNode()->getLocalZOrder(), GardenObject::kImageZOrder);
        EXPECT_EQ(object->getCollisionNode()->getLocalZOrder(), GardenObject::kCollisionZOrder);
        EXPECT_EQ(object->getTouchNode()->getLocalZOrder(), GardenObject::kTouchZOrder);
        EXPECT_NE(object->getImage(), nullptr);
        EXPECT_EQ(object->getTouchNode()->_observer, static_cast<GardenTouchLayerObserver*>(object));
        EXPECT_EQ(object->getCollisionNode()->getType(), GardenObject::TypeUnit);

        engine::Node* image = object->getImageNode();
        // Passing null to these setters must leave the present node in place. The image is
        // compared directly, while the touch and collision nodes are fetched again below and used
        // after the removal.
        object->setImageNode(nullptr);
        object->setTouchNode(nullptr);
        object->setCollisionNode(nullptr);
        EXPECT_EQ(object->getImageNode(), image);

        touch = object->getTouchNode();
        collision = object->getCollisionNode();
        object->removeFromParentAndCleanup(true);
    }
    // The collision list still holds the node; a pass must not reach the object that is gone.
    driver.stepFrames(1);
    // Neither node may keep a pointer to the removed object, since a later touch or collision pass
    // would call through it. The closing pass runs with the links already cleared.
    EXPECT_EQ(touch->_observer, nullptr);
    EXPECT_EQ(collision->getObserver(), nullptr);
    pass();
}

TEST_F(GardenObjectTest, EachKindAnswersItsType)
{
    EXPECT_EQ(GardenObjectAction::create()->getType(), GardenObject::TypeUnit);
    EXPECT_EQ(GardenObjectPositionFixed::create()->getType(), GardenObject::TypeStill);
    // An outer frame takes part in collisions but has no touch node, so code that walks over mixed
    // kinds must expect null there.
    GardenObjectOuterFrame* frame = place<GardenObjectOuterFrame>("f", Vec2(0.0f, 0.0f));
    EXPECT_EQ(frame->getCollisionNode()->getType(), GardenObject::TypeOuterFrame);
    EXPECT_EQ(frame->getTouchNode(), nullptr);
}

TEST_F(GardenObjectTest, EveryFrameTurnsTowardItsDisplacementMovesAndSortsByDepth)
{
    GardenObjectAction* object = unit("u", Vec2(300.0f, 400.0f));
    drive(object, Vec2(1.0f, 1.0f), Vec2(60.0f, 30.0f), 10.0f);

    driver.stepFrames(1);
    // One step is a sixtieth of a second, so a speed of (60, 30) points per second moves the
    // object by (1, 0.5), from (300, 400) to (301, 400.5).
    EXPECT_FLOAT_EQ(object->getPositionX(), 301.0f);
    EXPECT_FLOAT_EQ(object->getPositionY(), 400.5f);
    EXPECT_EQ(object->getLocalZOrder(), depthFor(400.5f));

    // Pushed back past its start, it faces the way it was pushed and moves that way.
    object->setPosition(object->getPosition() - Vec2(10.0f, 0.0f));
    driver.stepFrames(1);
    EXPECT_EQ(directionOf(object), Vec2(-1.0f, 1.0f));
    // The push takes it from 301 to 291, and the same frame adds a point in the new direction,
    // giving 290. Had it moved before turning, the result would be 292.
    EXPECT_FLOAT_EQ(object->getPositionX(), 290.0f);

    GardenObjectPositionFixed* lower = still("lower", Vec2(100.0f, 100.0f));
    driver.stepFrames(1);
    // At y = 100 the still thing stands lower on the screen than the unit at about y = 401, so it
    // must cover the unit.
    EXPECT_GT(lower->getLocalZOrder(), object->getLocalZOrder());
}

TEST_F(GardenObjectTest, FixedDirectionKeepsTheFacingUntilAnActionLetsItTurnAgain)
{
    GardenObjectAction* object = unit("u", Vec2(300.0f, 300.0f));
    // The last argument fixes the direction. With no speed of its own, the object changes place
    // only through setPosition, which leaves the facing as the one thing under test.
    drive(object, Vec2(1.0f, 1.0f), Vec2(0.0f, 0.0f), 10.0f, true);
    object->setPosition(Vec2(250.0f, 300.0f));
    driver.stepFrames(3);
    EXPECT_EQ(directionOf(object), Vec2(1.0f, 1.0f));

    // Starting another action lifts the fixed direction, and the moves that follow are measured
    // from where the object stands now, at x = 250.
    object->getActionDirector()->playById(GardenAction::kIdling);
    // One point is not yet a move.
    object->setPosition(Vec2(249.0f, 300.0f));
    driver.stepFrames(1);
    EXPECT_EQ(directionOf(object), Vec2(1.0f, 1.0f));
    object->setPosition(Vec2(248.0f, 300.0f));
    driver.stepFrames(1);
    // From 249 to 248 is again a single point, yet now it turns. The distance is therefore counted
    // from 250, where the action began, and not from the frame before: 250 - 248 = 2.
    EXPECT_EQ(directionOf(object), Vec2(-1.0f, 1.0f));
}

TEST_F(GardenObjectTest, AreasFollowThePictureEveryHalfSecond)
{
    GardenObjectPositionFixed* object = still("s", Vec2(100.0f, 100.0f));
    object->getImageNode()->setContentSize(Size(80.0f, 60.0f));
    // A quarter of a second is short of the half-second refresh, so the touch area still has its
    // old size. The next step brings the total to 0.55 s, past the refresh, and both areas take
    // the size of the picture.
    driver.stepSeconds(0.25);
    EXPECT_EQ(object->getTouchNode()->getContentSize(), Size(40.0f, 40.0f));
    driver.stepSeconds(0.3);
    EXPECT_EQ(object->getTouchNode()->getContentSize(), Size(80.0f, 60.0f));
    EXPECT_EQ(object->getCollisionNode()->getContentSize(), Size(80.0f, 60.0f));
}

TEST_F(GardenObjectTest, UnitStartsTurnedAtRandomWithItsEntryPose)
{
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
        GardenObjectAction* object = unit("u", Vec2(100.0f, 100.0f));
        // Must run before startup, because it sets up the random generator that startup then draws
        // from. Any draw put between the two lines would shift the numbers and break the
        // comparison.
        const Vec2 expected = randomTurnFromSeed(seed);
        object->startup();
        EXPECT_EQ(directionOf(object), expected) << "seed " << seed;
        EXPECT_EQ(currentActionId(object), GardenAction::kEntry);
    }
}

TEST_F(GardenObjectTest, StillThingsStartWithoutATurnOrADraw)
{
    for (GardenObject* object : std::vector<GardenObject*>{still("s", Vec2(10.0f, 10.0f)),
                                                           place<GardenObjectOuterFrame>("f", Vec2(20.0f, 20.0f))}) {
        // Notes the first number after the seed, then seeds again. If startup drew even once, the
        // draw after it would be the second of the series and would no longer equal firstDraw.
        engine::Random::srand48(11);
        const long firstDraw = engine::Random::lrand48();
        engine::Random::srand48(11);
        object->startup();
        EXPECT_EQ(directionOf(object), Vec2(1.0f, 1.0f));
        EXPECT_EQ(currentActionId(object), GardenAction::kNoReaction);
        EXPECT_EQ(engine::Random::lrand48(), firstDraw);
    }
}

TEST_F(GardenObjectTest, AnActionThatNamesASuccessorIsFollowedByIt)
{
    GardenObjectAction* object = unit("u", Vec2(100.0f, 100.0f));
    object->getActionDirector()->playById(GardenAction::kDamage);
    std::vector<int> seen{currentActionId(object)};
    // The condition also does the recording: it runs as the frames go by and adds an id when it
    // differs from the last one seen. The result of stepUntil is not checked here, since running
    // out of frames leaves the list short and fails the comparison below.
    driver.stepUntil(
        [&] {
            if (currentActionId(object) != seen.back()) {
                seen.push_back(currentActionId(object));
            }
            return seen.back() == GardenAction::kDash;
        },
        90);
    EXPECT_EQ(seen, (std::vector<int>{GardenAction::kDamage, GardenAction::kTurnAndDash, GardenAction::kDash}));
}

TEST_F(GardenObjectTest, AnActionWithoutSuccessorEndsInARandomTurnAndARandomAction)
{
    GardenObjectAction* object = unit("u", Vec2(100.0f, 100.0f));
    // The jump takes no draws, so the first two at its end are the turn's.
    const Vec2 expected = randomTurnFromSeed(5);
    object->getActionDirector()->playById(GardenAction::kJump);
    // Keeps the action itself and not its id, so the wait below ends when the object holds a
    // different action, whatever id that one has.
    GardenAction* jump = object->getCurrentAction();
    ASSERT_TRUE(driver.stepUntil([&] { return object->getCurrentAction() != jump; }, 130));
    EXPECT_EQ(directionOf(object), expected);
    // The choice of the next action is left open within this set; only the turn before it is
    // pinned by the seed.
    const std::set<int> randomChoices{20, 18, 9, 14, 21, 6, 7, 3};
    EXPECT_TRUE(randomChoices.count(currentActionId(object))) << currentActionId(object);
}

TEST_F(GardenObjectTest, TapInNormalModeReactsSpeaksAndTellsTheListenersInOrder)
{
    GardenObjectAction* object = unit("u", Vec2(200.0f, 300.0f));
    GardenObjectPositionFixed* thing = still("s", Vec2(450.0f, 300.0f));
    auto* first = listener("a");
    auto* second = listener("b");
    auto* speaker = listener("e");
    object->addTouchEventListener(first);
    object->addTouchEventListener(second);
    // An Array is an engine object but no touch listener, so it must be turned away and the count
    // stays at two.
    object->addTouchEventListener(engine::Array::create());
    EXPECT_EQ(object->getTouchEventListeners()->count(), 2u);
    object->setEffectEventListener(speaker);
    // Listener "a" is shared by both objects, and the log tells them apart by the name after
    // "tapped".
    thing->addTouchEventListener(first);
    thing->setEffectEventListener(speaker);
    object->getActionDirector()->playById(GardenAction::kWalk);
    thing->startup();
    GardenAction* standing = thing->getCurrentAction();

    touches.tap(middleOfTouch(object));
    // The speech comes first, then the touch listeners in the order in which they were added. The
    // comparison covers the whole log, so an extra or swapped call fails too.
    EXPECT_EQ(*log, (std::vector<std::string>{"e serif u", "a tapped u", "b tapped u"}));
    const std::set<int> tapReactions{GardenAction::kCombo, GardenAction::kIdlingAttack, GardenAction::kIdlingMagic};
    EXPECT_TRUE(tapReactions.count(currentActionId(object))) << currentActionId(object);

    log->clear();
    touches.tap(middleOfTouch(thing));
    // A still thing tells its touch listener but does not speak, although it has an effect
    // listener, and it keeps the action it was in.
    EXPECT_EQ(*log, (std::vector<std::string>{"a tapped s"}));
    EXPECT_EQ(thing->getCurrentAction(), standing);

    log->clear();
    // Removing "a" from the unit leaves the speaker and "b" in place and in order.
    object->removeTouchEventListener(first);
    touches.tap(middleOfTouch(object));
    EXPECT_EQ(*log, (std::vector<std::string>{"e serif u", "b tapped u"}));
}

TEST_F(GardenObjectTest, TapOutsideNormalModeOnlyReportsForRemovalInEditMode)
{
    struct Case {
        GardenObjectParameter::Mode mode;
        bool withEditListener;
        std::vector<std::string> log;
    };
    // The edit listener hears of a removal just in Edit mode, and before the touch listeners. In
    // Arrange mode it stays silent even when set, and without one an Edit tap still reaches "a".
    const std::vector<Case> cases{
        {GardenObjectParameter::Edit, true, {"ed remove u", "a tapped u"}},
        {GardenObjectParameter::Edit, false, {"a tapped u"}},
        {GardenObjectParameter::Arrange, true, {"a tapped u"}},
    };
    for (const Case& c : cases) {
        log->clear();
        GardenObjectAction* object = unit("u", Vec2(200.0f, 300.0f));
        object->addTouchEventListener(listener("a"));
        if (c.withEditListener) {
            object->setEditEventListener(listener("ed"));
        }
        object->setRunningMode(c.mode);
        object->getActionDirector()->playById(GardenAction::kWalk);
        GardenAction* walk = object->getCurrentAction();
        touches.tap(middleOfTouch(object));
        EXPECT_EQ(*log, c.log) << "mode " << c.mode;
        // Compares pointers, so restarting a walk as a new action would fail as well: outside
        // Normal mode a tap must not touch the action at all.
        EXPECT_EQ(object->getCurrentAction(), walk);
        // Each case puts its unit at the same point. Left in the scene, the old one would lie
        // under the next tap.
        object->removeFromParentAndCleanup(true);
    }
}

TEST_F(GardenObjectTest, ObjectRemovedByItsEditListenerStillTellsTheOthers)
{
    GardenObjectPositionFixed* object = still("s", Vec2(200.0f, 300.0f));
    // Empties the collision list, which would otherwise go on holding the collision node of the
    // object about to be removed.
    manager->removeAll();
    auto* editor = listener("ed");
    // Takes the object out of the scene in the middle of its own tap handling. The object has to
    // last until the remaining listeners have been told.
    editor->onRemove = [](GardenObject* removed) { removed->removeFromParentAndCleanup(true); };
    object->setEditEventListener(editor);
    object->addTouchEventListener(listener("a"));
    object->setRunningMode(GardenObjectParameter::Edit);
    touches.tap(middleOfTouch(object));
    EXPECT_EQ(*log, (std::vector<std::string>{"ed remove s", "a tapped s"}));
    // Looks the object up by name, because the pointer may no longer be valid after the removal.
    EXPECT_EQ(scene->getChildByName("s"), nullptr);
}

TEST_F(GardenObjectTest, LongTapTellsTheListenersInOrder)
{
    GardenObjectAction* object = unit("u", Vec2(200.0f, 300.0f));
    object->addTouchEventListener(listener("a"));
    object->addTouchEventListener(listener("b"));
    touches.longPress(middleOfTouch(object), 1.2);
    // A press of 1.2 s counts as a long tap alone: no "tapped" and no speech line may appear
    // beside the two calls.
    EXPECT_EQ(*log, (std::vector<std::string>{"a longTapped u", "b longTapped u"}));
}

TEST_F(GardenObjectTest, InArrangeModeOnlyAStillObjectFollowsTheFinger)
{
    struct Case {
        bool unitKind;
        GardenObjectParameter::Mode mode;
        Vec2 moved;
    };
    const Vec2 drag(60.0f, -30.0f);
    // A drag of (60, -30) takes the still thing from (200, 300) to (260, 270) in Arrange mode. A
    // unit in that mode, or a still thing in Normal mode, must end where it started.
    const std::vector<Case> cases{
        {false, GardenObjectParameter::Arrange, drag},
        {true, GardenObjectParameter::Arrange, Vec2::ZERO},
        {false, GardenObjectParameter::Normal, Vec2::ZERO},
    };
    for (const Case& c : cases) {
        const Vec2 start(200.0f, 300.0f);
        GardenObject* object = c.unitKind ? static_cast<GardenObject*>(unit("o", start)) : still("o", start);
        object->setRunningMode(c.mode);
        const Vec2 from = middleOfTouch(object);
        touches.drag(from, from + drag, 0.5);
        EXPECT_NEAR(object->getPositionX(), start.x + c.moved.x, 0.01f) << "unit " << c.unitKind << " mode " << c.mode;
        EXPECT_NEAR(object->getPositionY(), start.y + c.moved.y, 0.01f);
        object->removeFromParentAndCleanup(true);
        // Clears the collision list as well, so that nothing from this case is left for the next
        // one placed at the same point.
        manager->removeAll();
    }
}

TEST_F(GardenObjectTest, UnitShownWithoutStartupOnlyResorts)
{
    // The download screen's running unit: a picture and nothing else, never started.
    GardenObjectAction* object = GardenObjectAction::create();
    object->setImageNode(GardenImageNone::create(Size(30.0f, 30.0f)));
    object->setPosition(Vec2(320.0f, 200.0f));
    scene->addChild(object);
    driver.stepSeconds(1.0);
    EXPECT_EQ(object->getPosition(), Vec2(320.0f, 200.0f));
    EXPECT_EQ(directionOf(object), Vec2(1.0f, 1.0f));
    EXPECT_EQ(object->getCurrentAction(), nullptr);
    // Sorting by depth runs from the frame update alone, so it works without startup, an action,
    // or touch and collision nodes.
    EXPECT_EQ(object->getLocalZOrder(), depthFor(200.0f));
}

class GardenObjectCollisionTest : public GardenObjectScene {};

TEST_F(GardenObjectCollisionTest, TwoUnitsThatMeetBothTakeDamage)
{
    GardenObjectAction* left = unit("l", Vec2(100.0f, 100.0f));
    GardenObjectAction* right = unit("r", Vec2(130.0f, 100.0f));
    // The units face each other but have no speed, so they stay where they overlap and a single
    // pass is enough to report the contact.
    drive(left, Vec2(1.0f, 1.0f), Vec2::ZERO, 10.0f);
    drive(right, Vec2(-1.0f, 1.0f), Vec2::ZERO, 10.0f);
    pass();
    EXPECT_EQ(currentActionId(left), GardenAction::kDamage);
    EXPECT_EQ(currentActionId(right), GardenAction::kDamage);
    EXPECT_EQ(left->getParameter()->getSquare(), left->getCollisionNode()->getSquare());
    // The other unit stands to the right, so the right side is the one marked, and the parameter
    // must hold the same contact sides as the collision node.
    EXPECT_EQ(left->getParameter()->getSquare().right, 1);
}

TEST_F(GardenObjectCollisionTest, UnitReachingAnOuterFrameTurnsAndDashesAwayWithoutDamage)
{
    GardenObjectAction* object = unit("u", Vec2(100.0f, 100.0f));
    GardenObjectOuterFrame* frame = place<GardenObjectOuterFrame>("f", Vec2(135.0f, 100.0f), Size(40.0f, 200.0f));
    frame->startup();
    GardenAction* frameAction = frame->getCurrentAction();
    drive(object, Vec2(1.0f, 1.0f), Vec2(20.0f, 0.0f), 10.0f);
    pass();
    EXPECT_EQ(currentActionId(object), GardenAction::kTurnAndDash);
    EXPECT_EQ(directionOf(object), Vec2(-1.0f, 1.0f));
    // The contact changes the unit alone; the frame keeps the very action it had.
    EXPECT_EQ(frame->getCurrentAction(), frameAction);

    std::set<int> seen;
    for (int frameIndex = 0; frameIndex < 30; ++frameIndex) {
        driver.stepFrames(1);
        seen.insert(currentActionId(object));
    }
    // The turn gives way to the dash by the first frame, and the dash then holds for all 30. A new
    // hit from the frame behind it would put another id into the set.
    EXPECT_EQ(seen, (std::set<int>{GardenAction::kDash}));
    EXPECT_LT(object->getPositionX(), 100.0f);
}

TEST_F(GardenObjectCollisionTest, UnitsWalkThroughStillObjects)
{
    GardenObjectAction* object = unit("u", Vec2(100.0f, 100.0f));
    GardenObjectPositionFixed* thing = still("s", Vec2(120.0f, 100.0f));
    thing->startup();
    drive(object, Vec2(1.0f, 1.0f), Vec2(20.0f, 0.0f), 10.0f);
    GardenAction* walking = object->getCurrentAction();
    GardenAction* standing = thing->getCurrentAction();
    pass();
    // Proves that the two did meet. Without this check, the unchanged actions below could simply
    // mean that they missed each other.
    EXPECT_TRUE(thing->getCollisionNode()->hasEnteredTarget());
    EXPECT_EQ(object->getCurrentAction(), walking);
    EXPECT_EQ(thing->getCurrentAction(), standing);
}

} // namespace
