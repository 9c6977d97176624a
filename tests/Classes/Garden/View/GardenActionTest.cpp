/*
 * Exercises actions one at a time without a director: what a tap or collision does, how a hit
 * turns the heading, and when a running sequence reports its end. A recording observer takes the
 * director's place and notes each report. Most cases create an action, set its observer and set up
 * the parameter; timed ones then run its sequence on a node of the running scene. Reactions report
 * inside the call itself, while sequences report only as the driver steps frames of a sixtieth of
 * a second.
 */
#include "Garden/View/GardenAction.h"

#include "Garden/View/GardenActionAttackNormal1.h"
#include "Garden/View/GardenActionDamage.h"
#include "Garden/View/GardenActionEventObserver.h"
#include "Garden/View/GardenActionList.h"
#include "Garden/View/GardenActionNoReaction.h"
#include "Garden/View/GardenActionTurnAndDash.h"
#include "Garden/View/GardenActionTurnBack.h"
#include "Garden/View/GardenActionWalk.h"
#include "GardenActionScene.h"
#include "engine/actions/DelayTime.h"

#include <gtest/gtest.h>

#include <vector>

using gardenactiontest::GardenActionScene;
using gardenactiontest::kSequenceTag;
using Square = CollisionNode::Square;

namespace {

class GardenActionTest : public GardenActionScene {};

// Writes down the actions whose end it hears of.
class FinishRecorder : public GardenActionEventObserver {
public:
    // Keeps bare pointers without taking a reference, so entries serve for comparing identity and
    // count, not for use after the action may be gone.
    void finishSequence(GardenAction* action) override { finished.push_back(action); }
    std::vector<GardenAction*> finished;
};

class GardenActionReactionTest : public GardenActionScene {
protected:
    // The observer is attached before anything can end the action, so no report is missed. The
    // recorder belongs to the fixture and collects from every action made here.
    GardenAction* observed(int id)
    {
        GardenAction* action = GardenActionList::create()->createActionById(id);
        action->setObserver(&recorder);
        action->setupParameter(parameter.get());
        return action;
    }
    FinishRecorder recorder;
};

TEST_F(GardenActionReactionTest, TapEndsTheActionAtOnceWithTheTappedReactionNext)
{
    engine::Random::holdAtMiddle(true);
    GardenAction* walk = observed(GardenAction::kWalk);
    walk->tapped(parameter.get());
    // At the middle draw the threshold is 50 of 100, inside Combo's 80.
    EXPECT_EQ(walk->getNextActionID(), GardenAction::kCombo);
    // No frame has been stepped, so the report must have come from within tapped().
    EXPECT_EQ(recorder.finished, std::vector<GardenAction*>{walk});
}

TEST_F(GardenActionReactionTest, CollisionEndsTheActionAtOnceWithDamageNext)
{
    // TurnAndDash and Damage already have successors after setup, kDash and kTurnAndDash; a
    // collision must override them. A unit hit again while showing damage therefore starts Damage
    // anew.
    for (int id :
         {GardenAction::kWalk, GardenAction::kDependenceParameter, GardenAction::kTurnAndDash, GardenAction::kDamage}) {
        recorder.finished.clear();
        GardenAction* action = observed(id);
        action->collided(parameter.get());
        EXPECT_EQ(action->getNextActionID(), GardenAction::kDamage) << id;
        EXPECT_EQ(recorder.finished, std::vector<GardenAction*>{action}) << id;
    }
}

TEST_F(GardenActionReactionTest, NoReactionIgnoresTapsAndCollisions)
{
    // The int{} gives all three entries one type, without which the loop's list could not be
    // deduced. Ids 0 and 25 lie outside the table and must behave like kNoReaction itself.
    for (int id : {int{GardenAction::kNoReaction}, 0, 25}) {
        GardenAction* action = observed(id);
        action->tapped(parameter.get());
        action->collided(parameter.get());
        // This is the successor that setup chose; neither call may replace it.
        EXPECT_EQ(action->getNextActionID(), GardenAction::kNoReaction) << id;
    }
    EXPECT_TRUE(recorder.finished.empty());
}

// An action without an observer still takes its reaction; nobody is told.
TEST_F(GardenActionReactionTest, ReactionWithoutObserverOnlyChoosesTheNext)
{
    GardenAction* action = GardenActionList::create()->createActionById(GardenAction::kIdling);
    action->collided(parameter.get());
    EXPECT_EQ(action->getNextActionID(), GardenAction::kDamage);
    // Reports directly as well, with nobody attached; returning without a crash is the whole
    // check.
    action->notifyFinishSequence();
}

struct TurnCase {
    const char* name;
    Square square; // top, left, right, bottom
    // 1 heads right and -1 left; for directionY, 1 heads up and -1 down.
    float directionX;
    float directionY;
    // The axes are judged separately. In CornerHeadingIntoIt, right 2 beats left 0 and top 2 beats
    // bottom 1, so a heading of (1, 1) becomes (-1, -1).
    float turnedX;
    float turnedY;
};

// The axis that heads into the side buried most turns around; one heading away from it, or one
// whose two sides are buried equally, stays.
const TurnCase kTurns[] = {
    {"RightBuriedHeadingRight", {0, 0, 1, 0}, 1, 1, -1, 1},
    {"RightBuriedHeadingLeft", {0, 0, 1, 0}, -1, 1, -1, 1},
    {"LeftBuriedHeadingLeft", {0, 2, 1, 0}, -1, -1, 1, -1},
    {"TopBuriedHeadingUp", {1, 0, 0, 0}, 1, 1, 1, -1},
    {"BottomBuriedHeadingDown", {0, 0, 0, 3}, -1, -1, -1, 1},
    {"BottomBuriedHeadingUp", {0, 0, 0, 3}, -1, 1, -1, 1},
    {"CornerHeadingIntoIt", {2, 0, 2, 1}, 1, 1, -1, -1},
    {"EqualCounts", {1, 1, 1, 1}, 1, -1, 1, -1},
    {"NoCounts", {0, 0, 0, 0}, -1, 1, -1, 1},
};

class GardenActionTurnTest : public GardenActionScene, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(GardenActionTurnTest, TurnBackAndTurnAndDashTurnAwayFromTheHit)
{
    const TurnCase& c = GetParam();
    for (int id : {GardenAction::kTurnBack, GardenAction::kTurnAndDash}) {
        // Everything is set again for each id, because the first pass may have turned the heading,
        // and a second turn would hide the result.
        parameter->square = c.square;
        parameter->parameter.directionX = c.directionX;
        parameter->parameter.directionY = c.directionY;
        // A moving, direction-fixed start makes it visible that both actions stop the unit and
        // release its direction.
        parameter->parameter.speedX = 30.0f;
        parameter->parameter.directionFixed = true;
        GardenActionList::create()->createActionById(id)->setupParameter(parameter.get());
        EXPECT_EQ(parameter->parameter.directionX, c.turnedX) << id;
        EXPECT_EQ(parameter->parameter.directionY, c.turnedY) << id;
        EXPECT_EQ(parameter->parameter.speedX, 0.0f) << id;
        EXPECT_FALSE(parameter->parameter.directionFixed) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Squares, GardenActionTurnTest, ::testing::ValuesIn(kTurns),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(GardenActionTest, TurnBackWithCollisionIgnoresNull)
{
    // These calls pass simply by returning. TurnBack and Walk cover both a setup that reads the
    // collision square and one that writes drawn speeds.
    GardenAction::turnBackWithCollision(nullptr);
    GardenActionList::create()->createActionById(GardenAction::kTurnBack)->setupParameter(nullptr);
    GardenActionList::create()->createActionById(GardenAction::kWalk)->setupParameter(nullptr);
}

class GardenActionSequenceTest : public GardenActionScene {
protected:
    // Runs the action's sequence on a node of the scene, as a garden object does.
    GardenAction* run(int id)
    {
        // Nothing stops an earlier sequence under the same tag, so a case that calls this
        // repeatedly should let each one finish first.
        GardenAction* action = GardenActionList::create()->createActionById(id);
        action->setObserver(&recorder);
        action->setupParameter(parameter.get());
        engine::Sequence* sequence = action->createSequence(parameter->parameter);
        sequence->setTag(kSequenceTag);
        node->runAction(sequence);
        return action;
    }
    void SetUp() override
    {
        // The base must run first, since it creates the scene that the node joins. Only a node in
        // the running scene has its actions stepped.
        GardenActionScene::SetUp();
        node = engine::Node::create();
        scene->addChild(node);
    }
    engine::Node* node = nullptr;
    FinishRecorder recorder;
};

TEST_F(GardenActionSequenceTest, AttackEndsAfterItsDuration)
{
    GardenAction* attack = run(GardenAction::kAttackNormal1);
    // 0.8 s × 60 = 48 frames, so frame 47 must still be silent.
    driver.stepFrames(47);
    EXPECT_TRUE(recorder.finished.empty());
    driver.stepFrames(1); // 48 frames: 0.8 s
    EXPECT_EQ(recorder.finished, std::vector<GardenAction*>{attack});
    driver.stepFrames(10);
    // Extra frames show that the end is reported once and that the finished sequence has left the
    // node.
    EXPECT_EQ(recorder.finished.size(), 1u);
    EXPECT_EQ(node->getActionByTag(kSequenceTag), nullptr);
}

TEST_F(GardenActionSequenceTest, TurnBackEndsOnTheNextFrame)
{
    for (int id : {GardenAction::kTurnBack, GardenAction::kTurnAndDash}) {
        recorder.finished.clear();
        GardenAction* action = run(id);
        // Even a sequence of length 0 must not report from inside runAction; the end waits for the
        // next step.
        EXPECT_TRUE(recorder.finished.empty()) << id;
        driver.stepFrames(1);
        EXPECT_EQ(recorder.finished, std::vector<GardenAction*>{action}) << id;
    }
}

TEST_F(GardenActionSequenceTest, DrawnDurationEndsOnItsFrame)
{
    // Held before the action is created, as the duration is drawn afresh for each use.
    engine::Random::holdAtMiddle(true);
    GardenAction* damage = run(GardenAction::kDamage); // 0.5 + 0.5 × 0.5 = 0.75 s: 45 frames
    driver.stepFrames(44);
    EXPECT_TRUE(recorder.finished.empty());
    driver.stepFrames(1);
    EXPECT_EQ(recorder.finished, std::vector<GardenAction*>{damage});
}

// The running sequence keeps its action alive after everyone else has let go of it.
TEST_F(GardenActionSequenceTest, SequenceKeepsItsActionAlive)
{
    engine::RefPtr<GardenAction> action = GardenActionList::create()->createActionById(GardenAction::kJump);
    action->setObserver(&recorder);
    node->runAction(action->createSequence(parameter->parameter));
    // Kept only to compare addresses after the test's own reference is dropped.
    GardenAction* raw = action.get();
    action.reset();
    // Jump lasts 2 s. Its finish step calls back into the action, so the sequence has to hold a
    // reference until then.
    driver.stepSeconds(2.0);
    EXPECT_EQ(recorder.finished, std::vector<GardenAction*>{raw});
}

TEST_F(GardenActionTest, FinishActionGoesAfterTheGivenSteps)
{
    FinishRecorder recorder;
    GardenAction* action = GardenActionList::create()->createActionById(GardenAction::kIdling);
    action->setObserver(&recorder);
    // The null step is skipped rather than ending the list: both delays count, 0.25 + 0.25 = 0.5
    // s, and the finish step adds no time. At 60 frames a second the report is due on frame 30.
    engine::Sequence* sequence =
        action->addFinishActionToLast({engine::DelayTime::create(0.25f), nullptr, engine::DelayTime::create(0.25f)});
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(sequence);
    driver.stepFrames(29);
    EXPECT_TRUE(recorder.finished.empty());
    driver.stepFrames(1);
    EXPECT_EQ(recorder.finished.size(), 1u);
}

} // namespace
