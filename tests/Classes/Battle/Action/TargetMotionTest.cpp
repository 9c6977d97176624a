/*
 * Checks motions that carry a character towards a target, past it or to the middle of the stage.
 * Set-up works out the end point, the duration and the jump height from the two positions and the
 * settings, so many of these values are read before anything is played. Where the movement itself
 * matters, playOn starts it and the driver runs until just after the expected end. Characters stay
 * where a motion leaves them, so tests that play several motions put them back in place in
 * between, unless the next check builds on the last position.
 */
#include "Battle/Action/DashToTargetMotion.h"
#include "Battle/Action/JumpToStageCenter.h"
#include "Battle/Action/JumpToTargetMotion.h"
#include "Core/Scene/KWScene.h"
#include "MotionFamilyFixture.h"

#include "engine/actions/ActionInterval.h"

#include <gtest/gtest.h>

namespace {

using Creator = BattleCharacterMotionCreator;
using engine::Vec2;

// Gives the tests a fixed pair, unit 1 as executor and enemy 11 as target, and a position check
// with a tolerance, since a movement is summed up over many frames.
class TargetMotionTest : public testsupport::MotionFamilyFixture {
protected:
    // Unit 1 at `from`, enemy 11 at `to`, nothing running on either.
    void place(const Vec2& from, const Vec2& to)
    {
        viewAt(1, from);
        viewAt(11, to);
    }
    static void expectAt(const engine::Node* node, const Vec2& expected, const char* what)
    {
        EXPECT_NEAR(node->getPosition().x, expected.x, 0.01f) << what;
        EXPECT_NEAR(node->getPosition().y, expected.y, 0.01f) << what;
    }
};

TEST_F(TargetMotionTest, TheDashStopsShortOfTheTargetOnTheSideItComesFrom)
{
    buildBattle();
    // Dash durations are the horizontal way divided by the visible width, so the expected values
    // are written as fractions of it and hold for whatever width the fixture sets.
    const float width = KWScene::getVisibleSize().width;
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 to;
        // Null leaves the motion its own defaults, which stop it 100 points from the target.
        engine::Dictionary* data;
        Vec2 end;
        float duration;
    };
    // From the left the dash ends at 500 - 100 = 400, from the right at 100 + 100 = 200. A
    // distance of -50 gives 500 - 50 = 450 and so 350 points of travel. The y offset follows the
    // direction of the move: the target at 100 lies below the start at 150, so an offset of 20
    // leads to 80. The duration of that row still counts the 300 points in x alone.
    const Case cases[] = {
        {"from the left", {100, 150}, {500, 150}, nullptr, {400, 150}, 300.0f / width},
        {"from the right", {500, 150}, {100, 150}, nullptr, {200, 150}, 300.0f / width},
        {"a nearer stop",
         {100, 150},
         {500, 150},
         settings({{"DistanceTargetX", number(-50)}}),
         {450, 150},
         350.0f / width},
        {"a y offset toward a lower target",
         {100, 150},
         {500, 100},
         settings({{"DistanceTargetY", number(20)}}),
         {400, 80},
         300.0f / width},
        {"a given duration", {100, 150}, {500, 150}, settings({{"ActionDuration", number(0.25f)}}), {400, 150}, 0.25f},
    };
    for (const Case& c : cases) {
        place(c.from, c.to);
        auto* motion = dynamic_cast<DashToTargetMotion*>(makeMotion(Creator::kDashToTarget, view(1), view(11), c.data));
        ASSERT_NE(motion, nullptr);
        EXPECT_FLOAT_EQ(motion->getEndPosition().x, c.end.x) << c.what;
        EXPECT_FLOAT_EQ(motion->getEndPosition().y, c.end.y) << c.what;
        EXPECT_FLOAT_EQ(motion->getDuration(), c.duration) << c.what;
        playOn(view(1), motion);
        EXPECT_EQ(motion->getActionName(), "dash");
        // One frame more than the duration, so that rounding in the summed frame times cannot
        // leave the dash just short of its end.
        _driver.stepSeconds(c.duration + 1.0f / 60.0f);
        expectAt(view(1), c.end, c.what);
    }
    EXPECT_FLOAT_EQ(300.0f / 640.0f, 0.46875f);
}

TEST_F(TargetMotionTest, TheJumpsPlayTheirChainAndEndBesideOrAboveTheTarget)
{
    buildBattle();
    place({100, 150}, {500, 150});
    BattleCharacterMotion* jump = makeMotion(Creator::kJumpToTarget, view(1), view(11), nullptr);
    playOn(view(1), jump);
    // The two names differ on purpose: the skeleton shows the animation running now, while
    // getActionName gives the last one of the chain.
    EXPECT_EQ(playing(jump), "jump-first");
    EXPECT_EQ(jump->getActionName(), "jump-last");
    _driver.stepFrames(30);
    expectAt(view(1), {400, 150}, "landed after 0.5 s");
    // Movement and animation end apart. After 30 frames the unit has landed, but the chain of 0.75
    // s has 45 frames, so 15 are left. Code that waits for isFinished waits longer than the
    // flight.
    EXPECT_FALSE(jump->isFinished());
    EXPECT_EQ(framesUntilFinished(jump), 15) << "the chain lasts 0.75 s";

    // The first jump left unit 1 at 400, so both go back to their places before the next set-up
    // reads them.
    place({100, 150}, {500, 150});
    BattleCharacterMotion* wait =
        makeMotion(Creator::kJumpToTargetAndWait, view(1), view(11), settings({{"Duration", number(0.5f)}}));
    ASSERT_NE(wait->getActionNodeSequence(), nullptr);
    // Duration is the wait alone: 0.5 s of jump and 0.5 s of waiting make a sequence of 1.0 s.
    EXPECT_FLOAT_EQ(wait->getActionNodeSequence()->getDuration(), 1.0f);
    playOn(view(1), wait);
    EXPECT_EQ(wait->getActionName(), "jump-fly");
    _driver.stepFrames(30);
    // The waiting point is 200 points short of the target in x, 500 - 200 = 300, and 120 above it,
    // 150 + 120 = 270.
    expectAt(view(1), {300, 270}, "in the air above the target's front");
    EXPECT_TRUE(view(1)->getNumberOfRunningActions() > 0) << "still waiting";
    // With the 30 frames before, this makes 61, one past the 60 frames of the sequence.
    _driver.stepFrames(31);
    EXPECT_EQ(view(1)->getNumberOfRunningActions(), 0u);
}

TEST_F(TargetMotionTest, ChargesEndPastTheTargetOrFarOutOfTheStage)
{
    buildBattle();
    struct Case {
        MotionID id;
        Vec2 end;
        float duration;
    };
    // From a start at 100 and a target at 500, charging through ends 100 points beyond the target
    // at 600, and leaving the stage 800 beyond it at 1300. The attacks stop 100 short at 400.
    // Durations belong to the motion and do not follow the distance.
    const Case cases[] = {
        {Creator::kChargeThrough, {600, 150}, 0.2f}, {Creator::kChargeThroughToOutOfStage, {1300, 150}, 0.4f},
        {Creator::kAttackDown, {400, 150}, 0.3f},    {Creator::kAttackDownRolling, {400, 150}, 0.5f},
        {Creator::kAttackDash, {400, 150}, 1.0f},
    };
    for (const Case& c : cases) {
        // Placed anew for each case, since the one before has moved unit 1 and the end points
        // depend on where it starts.
        place({100, 150}, {500, 150});
        BattleCharacterMotion* motion = makeMotion(c.id, view(1), view(11), nullptr);
        ASSERT_NE(motion->getActionNodeSequence(), nullptr) << c.id;
        EXPECT_FLOAT_EQ(motion->getActionNodeSequence()->getDuration(), c.duration) << c.id;
        playOn(view(1), motion);
        _driver.stepSeconds(c.duration + 1.0f / 60.0f);
        expectAt(view(1), c.end, Creator::getMotionName(c.id).c_str());
    }
}

TEST_F(TargetMotionTest, TheNamesOfTheTableApplyWhateverTheSettingsSayButForTheAttackDash)
{
    buildBattle();
    place({100, 150}, {500, 150});
    // One settings dictionary serves all the cases. It asks for attack2, which just the attack
    // dash takes over; the other motions keep their fixed names.
    engine::Dictionary* renamed = settings({{"ActionName", text("attack2")}});
    const struct {
        MotionID id;
        const char* name;
    } cases[] = {{Creator::kAttackDown, "attack-fly1"},
                 {Creator::kChargeThrough, "attack3"},
                 {Creator::kJumpUpFadeOut, "jump-first"},
                 {Creator::kJumpDownFadeIn, "jump-last"},
                 {Creator::kAttackDash, "attack2"}};
    for (const auto& c : cases) {
        // The name is settled during set-up, so nothing has to be played here.
        EXPECT_EQ(makeMotion(c.id, view(1), view(11), renamed)->getActionName(), c.name) << c.id;
    }
}

TEST_F(TargetMotionTest, TheRollingDropTurnsEnemiesTheOtherWay)
{
    buildBattle();
    for (unsigned int number : {1u, 11u}) {
        BattleCharacterLayer* executor = viewAt(number, {300, 150});
        // The roll is checked as an absolute angle, so it must start from zero.
        executor->setRotation(0.0f);
        BattleCharacterLayer* target = view(number == 1 ? 11 : 1);
        BattleCharacterMotion* motion = makeMotion(Creator::kAttackDownRolling, executor, target, nullptr);
        playOn(executor, motion);
        // 15 frames are 0.25 s, half of the 0.5 s drop, and the full turn is already done by then.
        // The angle is not wrapped, so 360 and -360 tell the two directions apart although they
        // look the same.
        _driver.stepFrames(15);
        EXPECT_NEAR(executor->getRotation(), number == 1 ? 360.0f : -360.0f, 0.01f) << number;
    }
}

TEST_F(TargetMotionTest, FadesRunOnTheSkeletonAndTheTargetLandingReportsTheLandingsId)
{
    buildBattle();
    place({100, 150}, {500, 150});
    BattleCharacterMotion* land = makeMotion(Creator::kJumpDownFadeToTarget, view(1), view(11), nullptr);
    // The id reported after set-up is not the one the motion was made with, so code comparing ids
    // must look for the plain landing's id.
    EXPECT_EQ(land->getID(), Creator::kJumpDownFadeIn);
    // Read before playOn: set-up itself moves the character beside the target, and the motion then
    // just fades it in.
    expectAt(view(1), {400, 150}, "placed beside the target at set-up");
    playOn(view(1), land);
    _driver.stepFrames(1);
    // The fade takes 0.2 s or 12 frames. One frame adds 255 / 12, which is 21 in whole numbers,
    // and one more is allowed for rounding.
    EXPECT_LE(land->getSkeletonNode()->getOpacity(), 255 / 12 + 1) << "starts invisible, one frame into the fade";
    _driver.stepFrames(12);
    EXPECT_EQ(land->getSkeletonNode()->getOpacity(), 255) << "faded in after 0.2 s";

    BattleCharacterMotion* vanish =
        makeMotion(Creator::kJumpUpFadeOut, view(1), view(11), settings({{"ActionDuration", number(0.5f)}}));
    // The unit still stands at 400 from the landing, which is the position the last check expects
    // to find unchanged.
    playOn(view(1), vanish);
    // ActionDuration sets the fade to 0.5 s, so 31 frames end one frame after it.
    _driver.stepFrames(31);
    EXPECT_EQ(vanish->getSkeletonNode()->getOpacity(), 0);
    expectAt(view(1), {400, 150}, "no movement of its own");
}

TEST_F(TargetMotionTest, StageCentreJumpsAimAtTheCentreOrBelowItOrAtTheTargetsHeight)
{
    buildBattle();
    // The target stands at 120 and the unit at 150, so a jump that took the wrong character's
    // height would show.
    place({100, 150}, {500, 120});
    auto* centre =
        dynamic_cast<JumpToTargetMotion*>(makeMotion(Creator::kJumpToStageCenter, view(1), view(11), nullptr));
    // The centre is asked from a motion that is already set up, so the table below does not depend
    // on the fixture's stage size.
    const Vec2 middle = centre->getStageCenter();
    struct Case {
        MotionID id;
        Vec2 end;
        engine::Dictionary* data;
        float duration;
        float height;
    };
    // The second row lowers the centre by 100 points. The third takes x from the centre and y from
    // the target, and its settings replace the default 0.5 s and height of 50.
    const Case cases[] = {
        {Creator::kJumpToStageCenter, middle, nullptr, 0.5f, 50.0f},
        {Creator::kJumpToStageCenterWithCharactersY, {middle.x, middle.y - 100.0f}, nullptr, 0.5f, 50.0f},
        {Creator::kJumpToStageCenterWithTargetY,
         {middle.x, 120.0f},
         settings({{"ActionDuration", number(0.3f)}, {"JumpHeight", number(80.0f)}}),
         0.3f,
         80.0f},
    };
    for (const Case& c : cases) {
        auto* motion = dynamic_cast<JumpToTargetMotion*>(makeMotion(c.id, view(1), view(11), c.data));
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->getID(), c.id);
        EXPECT_FLOAT_EQ(motion->getEndPosition().x, c.end.x) << c.id;
        EXPECT_FLOAT_EQ(motion->getEndPosition().y, c.end.y) << c.id;
        EXPECT_FLOAT_EQ(motion->getDuration(), c.duration) << c.id;
        EXPECT_FLOAT_EQ(motion->getJumpHeight(), c.height) << c.id;
    }
}

// Runs without the fixture, so no battle or stage is built and set-up has to use its fixed centre.
TEST(TargetMotionWithoutStageTest, AStageCentreJumpWithoutAStageGoesToTheDefaultCentre)
{
    // No view takes this motion over, so the reference held here keeps it alive to the end of the
    // test.
    engine::RefPtr<BattleCharacterMotion> motion = BattleCharacterMotionCreator::createByID(43);
    // Executor, target and settings may all be null for this motion.
    motion->setup(nullptr, nullptr, nullptr);
    auto* jump = dynamic_cast<JumpToTargetMotion*>(motion.get());
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->getEndPosition().x, 320.0f);
    EXPECT_FLOAT_EQ(jump->getEndPosition().y, 210.0f);
}

} // namespace
