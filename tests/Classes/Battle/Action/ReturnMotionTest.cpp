/*
 * Checks the motions that bring a character back to its home position: hopping, dashing, gliding,
 * running in from outside, landing and entering battle. Each test builds the battle, moves a view
 * away from home, sets a motion up on it, plays it on the view's skeleton layer and steps frames
 * until the view should be home again. The order matters, because a motion works from where the
 * view stands when it is set up or played. Expected times are counted in frames of 1/60 s.
 */
#include "Battle/Action/BackPositionByStepMotion.h"
#include "Battle/Action/BackPositionFromOutOfStageMotion.h"
#include "Core/Scene/KWScene.h"
#include "MotionFamilyFixture.h"

#include "engine/actions/ActionInterval.h"

#include <gtest/gtest.h>

namespace {

using Creator = BattleCharacterMotionCreator;
using engine::Vec2;

class ReturnMotionTest : public testsupport::MotionFamilyFixture {
protected:
    // The view `distance` points to the right of its home.
    BattleCharacterLayer* awayFromHome(unsigned int number, float distance)
    {
        // Home is the view's default position, and a negative distance puts the view to its left.
        // Placing it also stops whatever an earlier case left running, so one view can serve
        // several cases.
        return viewAt(number, view(number)->getDefaultPosition() + Vec2(distance, 0.0f));
    }
    static void expectHome(const BattleCharacterLayer* layer, const char* what)
    {
        EXPECT_NEAR(layer->getPosition().x, layer->getDefaultPosition().x, 0.01f) << what;
        EXPECT_NEAR(layer->getPosition().y, layer->getDefaultPosition().y, 0.01f) << what;
    }
};

TEST_F(ReturnMotionTest, TheHopBackTakesTwoHopsBeyondTwoHundredPointsAndFinishesOnTheLastLanding)
{
    buildBattle();
    struct Case {
        float distance;
        int steps;
        // Each hop plays "jump-first" (0.2 s) and "jump-last" (0.25 s).
        int finishFrame;
    };
    // Only a distance above 200 takes a second hop, on either side: 201 and -201 take two, exactly
    // 200 takes one. A hop lasts 0.2 + 0.25 = 0.45 s, which is 27 frames, and two last 54.
    const Case cases[] = {{201.0f, 2, 54}, {-201.0f, 2, 54}, {200.0f, 1, 27}, {40.0f, 1, 27}};
    for (const Case& c : cases) {
        BattleCharacterLayer* layer = awayFromHome(1, c.distance);
        auto* motion = dynamic_cast<BackPositionByStepMotion*>(makeMotion(Creator::kBackStep, layer, nullptr, nullptr));
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->getStepCount(), c.steps) << c.distance;
        // The movement covers only the "jump-first" part of each hop, 0.4 s for two, while the
        // motion finishes after the last landing, at 0.9 s.
        EXPECT_FLOAT_EQ(motion->getActionNodeSequence()->getDuration(), 0.2f * static_cast<float>(c.steps));
        playOn(layer, motion);
        // The name reads "jump-last" straight after playing, before any frame has been stepped.
        EXPECT_EQ(motion->getActionName(), "jump-last");
        EXPECT_EQ(framesUntilFinished(motion), c.finishFrame) << c.distance;
        expectHome(layer, "home after the hops");
    }
}

TEST_F(ReturnMotionTest, TheDashBackRunsAtDashSpeedFacingTheWayItRuns)
{
    buildBattle();
    BattleCharacterLayer* layer = awayFromHome(1, 320.0f);
    BattleCharacterMotion* motion = makeMotion(Creator::kBackDash, layer, nullptr, nullptr);
    playOn(layer, motion);
    EXPECT_EQ(motion->getActionName(), "dash");
    ASSERT_NE(motion->getSkeletonNode(), nullptr);
    // The unit stands right of its home and has to run left, so its skeleton is flipped by a
    // negative x scale.
    EXPECT_LT(motion->getSkeletonNode()->getScaleX(), 0.0f) << "mirrored";
    // Dash speed is one visible width per second: on a screen 640 wide, 320 points take 0.5 s.
    const float duration = 320.0f / KWScene::getVisibleSize().width;
    EXPECT_FLOAT_EQ(motion->getActionNodeSequence()->getDuration(), duration);
    _driver.stepSeconds(duration);
    expectHome(layer, "home after the dash");
    EXPECT_LT(motion->getSkeletonNode()->getScaleX(), 0.0f) << "still mirrored";

    // A given ActionDuration replaces the time worked out from the distance.
    BattleCharacterMotion* given =
        makeMotion(Creator::kBackDash, awayFromHome(2, 100.0f), nullptr, settings({{"ActionDuration", number(0.1f)}}));
    playOn(view(2), given);
    EXPECT_FLOAT_EQ(given->getActionNodeSequence()->getDuration(), 0.1f);

    BattleCharacterMotion* nowhere = makeMotion(Creator::kBackDash, nullptr, nullptr, nullptr);
    // Without an executor there is no skeleton layer to play on, so a bare node takes its place.
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    nowhere->executeAndPlay(holder.get());
    EXPECT_TRUE(nowhere->isFinished()) << "nothing to move: finished at once";
    EXPECT_EQ(nowhere->getSkeletonNode(), nullptr);
}

TEST_F(ReturnMotionTest, TheFastMoveGlidesHomeWhileFadingInAndIsNotWaitedForUnlessAsked)
{
    buildBattle();
    BattleCharacterLayer* layer = awayFromHome(1, 200.0f);
    BattleCharacterMotion* motion =
        makeMotion(Creator::kBackPosFastMove, layer, nullptr, settings({{"ActionDuration", number(0.05f)}}));
    // Not waiting is the default here; the last check of this test turns it on through the
    // settings.
    EXPECT_FALSE(motion->getWaitFinish());
    playOn(layer, motion);
    EXPECT_EQ(motion->getActionName(), "idling");
    EXPECT_EQ(motion->getSkeletonNode()->getOpacity(), 0);
    _driver.stepFrames(3);
    // Three frames are 0.05 s. Had the given time been used, the view would be home by now; at 0.1
    // s it is only part of the way, and three more frames bring it home at full opacity.
    EXPECT_GT(layer->getPosition().x, layer->getDefaultPosition().x + 1.0f) << "0.1 s at the least, not 0.05 s";
    _driver.stepFrames(3);
    expectHome(layer, "home after 0.1 s");
    EXPECT_EQ(motion->getSkeletonNode()->getOpacity(), 255);

    BattleCharacterMotion* waited = makeMotion(Creator::kBackPosFastMove, awayFromHome(2, 10.0f), nullptr,
                                               settings({{"WaitFinish", text("true")}}));
    EXPECT_TRUE(waited->getWaitFinish());
}

TEST_F(ReturnMotionTest, TheRunFromOutsideStartsBeyondItsSidesEdge)
{
    buildBattle();
    // Inside the loop this variable hides the fixture's number() helper, so a float setting cannot
    // be built with it here.
    for (unsigned int number : {1u, 11u}) {
        BattleCharacterLayer* layer = awayFromHome(number, 50.0f);
        auto* motion = dynamic_cast<BackPositionFromOutOfStageMotion*>(
            makeMotion(Creator::kBackPosFromOutOfStage, layer, nullptr, nullptr));
        EXPECT_FLOAT_EQ(motion->getDuration(), 0.5f);
        playOn(layer, motion);
        EXPECT_EQ(motion->getActionName(), "dash");
        // Playing discards the 50 points set above and puts the view 100 points outside the stage,
        // a unit beyond the left edge and an enemy beyond the right.
        const float start = number == 1 ? -100.0f : motion->getStageSize().width + 100.0f;
        EXPECT_FLOAT_EQ(layer->getPosition().x, start) << number;
        EXPECT_FLOAT_EQ(layer->getPosition().y, layer->getDefaultPosition().y) << number;
        _driver.stepFrames(30);
        expectHome(layer, "home after 0.5 s");
    }
}

TEST_F(ReturnMotionTest, TheLandingAtHomeAndTheEntryIntoBattle)
{
    buildBattle();
    BattleCharacterLayer* layer = awayFromHome(1, 120.0f);
    BattleCharacterMotion* land = makeMotion(Creator::kBackPosJumpDownFade, layer, nullptr, nullptr);
    // The motion reports a different id from the one it was asked for by.
    EXPECT_EQ(land->getID(), Creator::kJumpDownFadeIn);
    EXPECT_EQ(land->getActionName(), "jump-last");
    // Nothing has been played: set-up alone moves the view home.
    expectHome(layer, "placed home at set-up");

    layer = awayFromHome(2, -80.0f);
    // Set to false first, so that the true read after playing, which the message calls shown, can
    // only come from the motion.
    layer->setHide(false);
    auto* enter = dynamic_cast<BackPositionByStepMotion*>(
        makeMotion(Creator::kEnterBattle, layer, nullptr, settings({{"JumpHeight", number(60.0f)}})));
    EXPECT_EQ(enter->getStepCount(), 1);
    EXPECT_EQ(enter->getActionName(), "idling");
    playOn(layer, enter);
    EXPECT_TRUE(layer->isHide()) << "shown";
    EXPECT_EQ(playing(enter), "idling");
    // Fifteen frames are 0.25 s, the middle of a 0.5 s jump and so its top. Asking for more than
    // 50 of the 60 points leaves room for rounding.
    _driver.stepFrames(15);
    EXPECT_GT(layer->getPosition().y, layer->getDefaultPosition().y + 50.0f) << "at the top of a 60-point jump";
    _driver.stepFrames(15);
    expectHome(layer, "home after 0.5 s");
}

} // namespace
