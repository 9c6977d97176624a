// The gestures on the home garden's open ground, played with fingers at 1/60 s: taps that call the
// units together, flicks that play the configured action, and in edit mode a held unit dragged
// to a new place or sent back from a blocked one.
#include "Classes/Garden/View/HomeGardenStage.h"

#include "Garden/Edit/GardenEditActionData.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/View/GardenBGLayer.h"

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using gardentest::actionOf;
using homegardentest::HomeGardenStage;

namespace {

// Far from every unit, still object and frame of the garden documents.
const engine::Vec2 kOpenGround(600, 1000);

// Each test calls build() first, since SetUp only puts an empty HomeGarden on a running scene. The
// helpers below read the garden's nodes and units afresh at every call, so their answers hold for
// that moment only.
class HomeGardenGestureTest : public HomeGardenStage {
protected:
    // The two marks hang on different parents: the gathering mark on the background layer, the
    // flick arrow on the garden itself. Both lookups give null once the mark has left its parent.
    engine::Node* gatherMark() const { return garden->getBGLayer()->getChildByTag(HomeGarden::kGatherMarkTag); }
    engine::Node* flickMark() const { return garden->getChildByTag(HomeGarden::kFlickMarkTag); }
    std::vector<std::string> unitActions() const
    {
        std::vector<std::string> actions;
        for (GardenObject* unit : units()) {
            actions.push_back(actionOf(unit));
        }
        return actions;
    }
    // Taps on open ground with the pauses (seconds) before the second, third, ... tap.
    void tapGround(const std::vector<double>& pausesBetween)
    {
        // One tap comes before the loop, so n pauses make n + 1 taps: {0.2, 0.2, 0.2, 0.2} is five
        // taps. Nothing is stepped after the last one, so the tests read the state just after it.
        fingers.tap(kOpenGround);
        for (double pause : pausesBetween) {
            driver.stepSeconds(pause);
            fingers.tap(kOpenGround);
        }
    }
};

// ---- taps toward a gathering ------------------------------------------------------------------

struct TapCase {
    const char* name;
    std::vector<double> pauses;
    bool gathers;
    // The tap count read right after the last tap. The tap that gathers sets it back to 0, so a
    // gathering case ends on 0 unless more taps follow.
    int countAfter;
};

class GatherTapTest : public HomeGardenGestureTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GatherTapTest, FiveQuickTapsOnOpenGroundGatherTheUnits)
{
    build();
    tapGround(GetParam().pauses);
    EXPECT_EQ(gatherMark() != nullptr, GetParam().gathers);
    EXPECT_EQ(garden->getTapCount(), GetParam().countAfter);
    if (GetParam().gathers) {
        for (const std::string& action : unitActions()) {
            EXPECT_EQ(action, "DependenceParameter");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, GatherTapTest,
    ::testing::Values(TapCase{"FiveQuick", {0.2, 0.2, 0.2, 0.2}, true, 0},
                      TapCase{"EachJustWithinTheSecond", {0.9, 0.9, 0.9, 0.9}, true, 0},
                      TapCase{"FourThenAPauseThenOne", {0.2, 0.2, 0.2, 1.2}, false, 1},
                      TapCase{"FourQuick", {0.2, 0.2, 0.2}, false, 4},
                      TapCase{"SixQuick", {0.2, 0.2, 0.2, 0.2, 0.2}, true, 1}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(HomeGardenGestureTest, TheTapCountGoesBackToZeroASecondAfterTheLastTap)
{
    build();
    tapGround({0.2, 0.2});
    EXPECT_EQ(garden->getTapCount(), 3);
    driver.stepSeconds(0.9);
    EXPECT_EQ(garden->getTapCount(), 3);
    // This makes 1.1 seconds since the last tap. No further tap is made, so the count must run out
    // by time alone and not when the next tap arrives.
    driver.stepSeconds(0.2);
    EXPECT_EQ(garden->getTapCount(), 0);
}

TEST_F(HomeGardenGestureTest, ATapOnAUnitStartsTheCountAgain)
{
    build();
    // This comes before touchPointOf(), because the touch areas take their sizes during its wait
    // and a unit that still walked could leave the point.
    holdUnitsStill();
    keepOnlyUnits({"party1"});
    tapGround({0.1, 0.1});
    driver.stepSeconds(0.1);
    fingers.tap(touchPointOf(object("party1")));
    EXPECT_EQ(garden->getTapCount(), 0);
    driver.stepSeconds(0.1);
    // These two taps bring the ground taps to five, all with short pauses, which would gather if
    // the tap on the unit had not intervened. The count runs 3, then 0 at the unit, then 2.
    tapGround({0.1});
    EXPECT_EQ(gatherMark(), nullptr);
    EXPECT_EQ(garden->getTapCount(), 2);
}

TEST_F(HomeGardenGestureTest, WithoutGatheringTapsCountForNothing)
{
    build("home/garden_calm.json");
    EXPECT_FALSE(garden->isGatheringEnabled());
    tapGround({0.1, 0.1, 0.1, 0.1});
    EXPECT_EQ(gatherMark(), nullptr);
    EXPECT_EQ(garden->getTapCount(), 0);
}

TEST_F(HomeGardenGestureTest, TheGatheringMarkFallsBouncesAndGoes)
{
    build();
    tapGround({0.1, 0.1, 0.1, 0.1});
    // The reference keeps the node alive after the garden lets go of it, so its parent can still
    // be asked for once the second gathering has replaced it.
    const engine::RefPtr<engine::Node> mark = gatherMark();
    ASSERT_TRUE(mark);
    const engine::Vec2 point = garden->convertToNodeSpace(kOpenGround);
    EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(mark->getScale(), 0.5f);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(mark.get()), nullptr);
    driver.stepSeconds(0.35);
    // Only x is compared, because the mark moves up and down while it falls and bounces.
    EXPECT_NEAR(mark->getPositionX(), point.x, 0.01);
    EXPECT_EQ(mark->getOpacity(), 255);
    // A second gathering starts a new mark in place of the old.
    tapGround({0.1, 0.1, 0.1, 0.1});
    EXPECT_EQ(mark->getParent(), nullptr);
    ASSERT_NE(gatherMark(), nullptr);
    EXPECT_NE(gatherMark(), mark.get());
    driver.stepSeconds(3.1);
    EXPECT_EQ(gatherMark(), nullptr);
}

TEST_F(HomeGardenGestureTest, InEditModeAnArmedGatherToolGathersAtEachTap)
{
    // This document has gathering by taps switched off, so a mark after a single tap can only come
    // from the armed tool.
    build("home/garden_calm.json");
    garden->setEditEnabled(true);
    garden->getEditLayer()->setWaitingGatherAction(true);
    fingers.tap(kOpenGround);
    ASSERT_NE(gatherMark(), nullptr);
    EXPECT_FLOAT_EQ(gatherMark()->getPositionX(), garden->convertToNodeSpace(kOpenGround).x);
    for (const std::string& action : unitActions()) {
        EXPECT_EQ(action, "DependenceParameter");
    }
}

TEST_F(HomeGardenGestureTest, TheEditorsGatherToolCallsTheUnitsToItsTouch)
{
    build("home/garden_calm.json");
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(300, 500));
    garden->onSelectedGatherAction(&touch);
    ASSERT_NE(gatherMark(), nullptr);
    // A node's position is in its parent's coordinates, here the background layer's, so the
    // expected y is not the 500 given to the touch.
    EXPECT_FLOAT_EQ(gatherMark()->getPositionY(), 1300.0f);
    for (const std::string& action : unitActions()) {
        EXPECT_EQ(action, "DependenceParameter");
    }
    // No check follows: a null touch only has to be accepted without a crash.
    garden->onSelectedGatherAction(nullptr);
}

// ---- flicks -----------------------------------------------------------------------------------

struct FlickCase {
    const char* name;
    const char* document;
    engine::Vec2 move;
    // The action every unit plays; "" when the flick plays nothing.
    std::string action;
    // Kept apart from the action, because a direction that the document lists shows its arrow even
    // when no action can be played for it. The rotation and slide below are read only when this is
    // true.
    bool arrow;
    // In degrees, turning clockwise from an arrow that points right: 90 is down, 180 left and 270
    // up.
    float rotation;
    // The way the arrow slides.
    engine::Vec2 slide;
};

class FlickTest : public HomeGardenGestureTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickTest, AFlickPlaysItsConfiguredActionAndShowsItsArrow)
{
    build(GetParam().document);
    holdUnitsStill();
    const engine::Vec2 from(320, 900);
    fingers.flick(from, from + GetParam().move);
    // Without an action the units go on with whatever they were playing, which has no fixed name
    // here. So the test only rules out the two actions that the other cases expect from a flick.
    if (GetParam().action.empty()) {
        for (const std::string& action : unitActions()) {
            EXPECT_NE(action, "Combo");
            EXPECT_NE(action, "Jump");
        }
    } else {
        for (const std::string& action : unitActions()) {
            EXPECT_EQ(action, GetParam().action);
        }
    }
    // Held by reference so that position, opacity and parent can still be read after the arrow has
    // removed itself.
    const engine::RefPtr<engine::Node> arrow = flickMark();
    ASSERT_EQ(arrow != nullptr, GetParam().arrow);
    if (!arrow) {
        return;
    }
    EXPECT_FLOAT_EQ(arrow->getRotation(), GetParam().rotation);
    // The arrow starts where the finger came down, not where it was lifted, and is placed in the
    // garden's coordinates as the garden's child.
    const engine::Vec2 start = garden->convertToNodeSpace(from);
    EXPECT_EQ(arrow->getPosition(), start);
    // After 6 frames, 0.1 seconds, the arrow must still be there; after 13 frames, about 0.22
    // seconds, it must be gone.
    driver.stepFrames(6);
    EXPECT_EQ(arrow->getParent(), garden.get());
    driver.stepFrames(7);
    // It slid 100 points the flick's way, faded out and went.
    EXPECT_LT((arrow->getPosition() - (start + GetParam().slide * 100.0f)).length(), 0.01f);
    EXPECT_EQ(arrow->getOpacity(), 0);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

// A move of 70 to the left shows nothing while 100 does, so the least length lies between them.
// For {-120, 90} the larger part decides: 120 across beats 90 up, so it counts as left.
INSTANTIATE_TEST_SUITE_P(
    Directions, FlickTest,
    ::testing::Values(FlickCase{"LeftPlaysTheCombo", "garden_road.json", {-100, 0}, "Combo", true, 180, {-1, 0}},
                      FlickCase{"UpPlaysTheJump", "garden_road.json", {0, 100}, "Jump", true, 270, {0, 1}},
                      FlickCase{"RightIsNotListed", "garden_road.json", {100, 0}, "", false, 0, {0, 0}},
                      FlickCase{"TooShortIsNoFlick", "garden_road.json", {-70, 0}, "", false, 0, {0, 0}},
                      FlickCase{"MostlyLeftCountsAsLeft", "garden_road.json", {-120, 90}, "Combo", true, 180, {-1, 0}},
                      FlickCase{"ListedWithoutAnAction", "home/garden_calm.json", {100, 0}, "", true, 0, {1, 0}},
                      FlickCase{"ListedFirstWithAnUnknownAction", "home/garden_calm.json", {0, -100}, "", true, 90, {0, -1}}),
    [](const ::testing::TestParamInfo<FlickCase>& info) { return std::string(info.param.name); });

TEST_F(HomeGardenGestureTest, AFlickHeldTooLongIsNoFlick)
{
    build();
    holdUnitsStill();
    // The move is 120 to the left, long enough and in the direction that plays the Combo in this
    // document, so only the 0.3 seconds it takes can rule it out.
    fingers.drag(engine::Vec2(320, 900), engine::Vec2(200, 900), 0.3);
    EXPECT_EQ(flickMark(), nullptr);
    for (const std::string& action : unitActions()) {
        EXPECT_NE(action, "Combo");
    }
}

TEST_F(HomeGardenGestureTest, TheEditorsActionPlaysOnEveryUnit)
{
    build("home/garden_calm.json");
    engine::RefPtr<GardenEditActionData> cheer = GardenEditActionData::create();
    const char* text = R"({"garden_id": 401, "item_id": 41, "action_id": 9, "action_type": 1})";
    cheer->setup(KWJSON::createWithJSONString(text));
    garden->onSelectedAction(cheer.get());
    for (const std::string& action : unitActions()) {
        EXPECT_EQ(action, "Win");
    }
    garden->onSelectedAction(nullptr);
}

// ---- dragging in edit mode --------------------------------------------------------------------

class DragTest : public HomeGardenGestureTest {
protected:
    void SetUp() override
    {
        HomeGardenGestureTest::SetUp();
        build();
        holdUnitsStill();
        keepOnlyUnits({"party1"});
        unit = object("party1");
        ASSERT_TRUE(unit);
        // Taken after the units are held still, so that later comparisons with the start can be
        // exact.
        start = unit->getPosition();
        garden->setEditEnabled(true);
        ASSERT_TRUE(garden->isEditEnabled());
    }
    // Holds the unit for the time, then (when still held) moves the finger to `to` and keeps it
    // there until the unit has come; the finger stays down. The unit's largest step per frame is kept.
    void holdAndMove(double holdSeconds, const engine::Vec2& to)
    {
        // The touch point is worked out at each call, so a second hold finds the unit where the
        // last drag left it. The caller must lift the finger with fingers.ended().
        fingers.began(touchPointOf(unit.get()));
        driver.stepSeconds(holdSeconds);
        fingers.moved(to);
        engine::Vec2 last = unit->getPosition();
        // Sixty frames are one second. At no more than 24 points a frame the unit can cover 1440
        // points, which is ample for the distances used here.
        for (int frame = 0; frame < 60; ++frame) {
            driver.stepFrames(1);
            largestStep = std::max(largestStep, (unit->getPosition() - last).length());
            last = unit->getPosition();
        }
    }

    engine::RefPtr<GardenObject> unit;
    engine::Vec2 start;
    // In points per frame. It is never reset, so a second holdAndMove() in the same test keeps the
    // larger value of both.
    float largestStep = 0.0f;
};

TEST_F(DragTest, HeldLongEnoughTheUnitFollowsTheFingerAndJumpsWhereItIsDropped)
{
    const engine::Vec2 finger(400, 500);
    holdAndMove(0.4, finger);
    EXPECT_EQ(garden->getDraggedObject(), unit.get());
    // Its feet come to rest above the finger, never faster than a step a frame.
    EXPECT_EQ(unit->getPosition(), finger + engine::Vec2(0, 30));
    EXPECT_LE(largestStep, 24.0f + 1e-3f);
    // The lower bound shows that the unit really came near its speed limit; a unit that hardly
    // moved would pass the check above as well.
    EXPECT_GT(largestStep, 20.0f);
    fingers.ended(finger);
    EXPECT_EQ(garden->getDraggedObject(), nullptr);
    EXPECT_EQ(unit->getPosition(), finger + engine::Vec2(0, 30));
    EXPECT_EQ(actionOf(unit.get()), "Jump");
}

TEST_F(DragTest, HeldTooShortNothingIsPickedUp)
{
    // Here the finger moves off after 0.2 seconds, where 0.4 is enough for a pick-up. It then
    // stays down for another second, which must not pick the unit up late.
    holdAndMove(0.2, engine::Vec2(400, 500));
    EXPECT_EQ(garden->getDraggedObject(), nullptr);
    EXPECT_EQ(unit->getPosition(), start);
    fingers.ended(engine::Vec2(400, 500));
    EXPECT_EQ(unit->getPosition(), start);
}

struct BlockedCase {
    const char* name;
    // Where the finger is, not the unit, whose feet rest 30 points higher. {560, 570} puts them at
    // (560, 600) on the heart, and {300, 680} at (300, 710) on the top frame.
    engine::Vec2 finger;
};

class BlockedDropTest : public DragTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(BlockedDropTest, DroppedOnABlockedSpotTheUnitGoesBackAndStrikesItsPose)
{
    holdAndMove(0.4, GetParam().finger);
    ASSERT_EQ(garden->getDraggedObject(), unit.get());
    // Asked while the unit is still held over the spot, because the drop sends it back to its
    // start.
    EXPECT_FALSE(garden->isDraggableArea(unit.get()));
    fingers.ended(GetParam().finger);
    EXPECT_EQ(unit->getPosition(), start);
    EXPECT_EQ(actionOf(unit.get()), "Win");
}

// The heart at (560, 600) is a still object; the top frame lies along y = 710.
INSTANTIATE_TEST_SUITE_P(Spots, BlockedDropTest,
                         ::testing::Values(BlockedCase{"OnAStillObject", {560, 570}},
                                           BlockedCase{"OnAnOuterFrame", {300, 680}}),
                         [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

TEST_F(DragTest, AFingerThatLeavesTheUnitBeforeThePickUpDragsNothing)
{
    fingers.began(touchPointOf(unit.get()));
    driver.stepSeconds(0.15);
    fingers.moved(engine::Vec2(100, 900));
    // With the 0.15 seconds before the move, the finger is down for 0.45 seconds, longer than a
    // hold that picks up. Leaving the unit must therefore cancel the pick-up, not merely delay it.
    driver.stepSeconds(0.3);
    EXPECT_EQ(garden->getDraggedObject(), nullptr);
    EXPECT_EQ(unit->getPosition(), start);
    fingers.ended(engine::Vec2(100, 900));
}

TEST_F(DragTest, TouchesStartingOnTheEditorsGuestListNeverDragAUnit)
{
    GardenEditLayer* editor = garden->getEditLayer();
    editor->showGuestListLayer(GardenEditLayer::Deploy);
    driver.stepFrames(1);
    // The deploy panel lies over the unit.
    engine::Touch probe;
    probe.setTouchInfo(0, touchPointOf(unit.get()));
    // Makes sure the panel really covers the point where the hold begins; otherwise the checks
    // below would say nothing about the guest list.
    ASSERT_TRUE(editor->isTappedGuestList(&probe));
    holdAndMove(0.4, engine::Vec2(400, 500));
    EXPECT_EQ(garden->getDraggedObject(), nullptr);
    EXPECT_EQ(unit->getPosition(), start);
    fingers.ended(engine::Vec2(400, 500));
}

TEST_F(DragTest, OutsideEditModeNothingIsDragged)
{
    // Undoes the last step of SetUp(), so the same hold that drags a unit in the other tests now
    // meets a garden outside edit mode.
    garden->setEditEnabled(false);
    holdAndMove(0.4, engine::Vec2(400, 500));
    EXPECT_EQ(garden->getDraggedObject(), nullptr);
    EXPECT_EQ(unit->getPosition(), start);
    fingers.ended(engine::Vec2(400, 500));
}

TEST_F(DragTest, LeavingEditModeMidDragDropsTheUnitWhereItStands)
{
    holdAndMove(0.4, engine::Vec2(400, 500));
    ASSERT_EQ(garden->getDraggedObject(), unit.get());
    // The finger is still down here, so the drag must end with the mode and not wait for the touch
    // to end. The late lift that follows then has no unit to drop.
    garden->setEditEnabled(false);
    EXPECT_EQ(garden->getDraggedObject(), nullptr);
    fingers.ended(engine::Vec2(400, 500));
    // A new edit session drags again.
    garden->setEditEnabled(true);
    holdAndMove(0.4, engine::Vec2(300, 450));
    EXPECT_EQ(garden->getDraggedObject(), unit.get());
    fingers.ended(engine::Vec2(300, 450));
}

} // namespace
