#include "Garden/View/GardenActionDirector.h"

#include "Garden/View/GardenActionDamage.h"
#include "Garden/View/GardenActionDash.h"
#include "Garden/View/GardenActionList.h"
#include "Garden/View/GardenActionNoReaction.h"
#include "Garden/View/GardenActionTurnAndDash.h"
#include "GardenActionScene.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

using gardenactiontest::classNamed;
using gardenactiontest::classOf;
using gardenactiontest::GardenActionScene;
using gardenactiontest::RecordingActor;
using Strings = std::vector<std::string>;

namespace {

class GardenActionDirectorTest : public GardenActionScene {
protected:
    void SetUp() override
    {
        GardenActionScene::SetUp();
        director = GardenActionDirector::create();
        director->setActor(&actor);
    }
    void TearDown() override
    {
        director.reset();
        GardenActionScene::TearDown();
    }
    // Lets the actor run sequences on a node of the scene and play the successors.
    void runOnNode()
    {
        node = engine::Node::create();
        scene->addChild(node);
        actor.node = node;
        actor.parameter = parameter.get();
        actor.chain = true;
    }

    RecordingActor actor;
    engine::RefPtr<GardenActionDirector> director;
    engine::Node* node = nullptr;
};

TEST_F(GardenActionDirectorTest, PlayMakesTheActionCurrentAndHasTheActorStartIt)
{
    GardenAction* action = director->choose(GardenAction::kIdling);
    const unsigned int references = action->getReferenceCount();
    director->play(action);
    EXPECT_EQ(director->getCurrentAction(), action);
    EXPECT_EQ(action->getObserver(), director.get());
    EXPECT_EQ(action->getReferenceCount(), references + 1);
    ASSERT_EQ(actor.calls.size(), 1u);
    EXPECT_EQ(actor.calls[0].what, "start");
    EXPECT_EQ(actor.calls[0].director, director.get());
    EXPECT_EQ(actor.calls[0].action, action);
}

TEST_F(GardenActionDirectorTest, NullActionOrNoActorPlaysNothing)
{
    director->play(nullptr);
    EXPECT_EQ(director->getCurrentAction(), nullptr);
    director->setActor(nullptr);
    director->playById(GardenAction::kWalk);
    director->playRandom();
    EXPECT_EQ(director->getCurrentAction(), nullptr);
    EXPECT_TRUE(actor.calls.empty());
}

TEST_F(GardenActionDirectorTest, NextPlayReleasesThePreviousAndStopsListeningToIt)
{
    engine::RefPtr<GardenAction> first = director->choose(GardenAction::kWalk);
    director->play(first.get());
    const unsigned int held = first->getReferenceCount();
    director->playById(GardenAction::kDash);
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    EXPECT_EQ(first->getObserver(), nullptr);
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionDash>());
    // A late report of the replaced action reaches nobody.
    director->finishSequence(first.get());
    EXPECT_EQ(actor.kinds(), (Strings{"start", "start"}));
}

TEST_F(GardenActionDirectorTest, FinishOfTheCurrentActionGoesToTheActor)
{
    director->playById(GardenAction::kJump);
    GardenAction* jump = director->getCurrentAction();
    jump->notifyFinishSequence();
    EXPECT_EQ(actor.kinds(), (Strings{"start", "finish"}));
    EXPECT_EQ(actor.calls[1].action, jump);
    director->finishSequence(nullptr);
    EXPECT_EQ(actor.calls.size(), 2u);
}

TEST_F(GardenActionDirectorTest, PlayByIdAndRandom)
{
    director->playById(GardenAction::kDamage);
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionDamage>());
    director->playById(0);
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionNoReaction>());
    // At the middle draw: threshold 50 falls in the walk-or-dash group, and k = 11 picks Dash.
    engine::Random::holdAtMiddle(true);
    director->playRandom();
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionDash>());
}

// A unit hit by another shows the damage pose, turns and dashes: each action's sequence ends on
// its own frame and the chosen successor follows at once.
TEST_F(GardenActionDirectorTest, DamageLeadsToTurnAndDashAndThenDash)
{
    runOnNode();
    engine::Random::holdAtMiddle(true);
    parameter->square = {0, 0, 1, 0}; // hit on the right
    director->playById(GardenAction::kDamage);
    driver.stepFrames(44);
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionDamage>());
    driver.stepFrames(1); // 0.75 s
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionTurnAndDash>());
    EXPECT_EQ(parameter->parameter.directionX, -1.0f);
    driver.stepFrames(1);
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionDash>());
    EXPECT_FLOAT_EQ(parameter->parameter.speedX, 35.0f);
    EXPECT_EQ(parameter->parameter.directionX, -1.0f);
    EXPECT_EQ(actor.kinds(), (Strings{"start", "finish", "start", "finish", "start"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// A tap in the middle of a walk stops the walk's sequence from ending anything later.
TEST_F(GardenActionDirectorTest, TapCutsTheWalkShortAndItsSequenceNeverReports)
{
    runOnNode();
    engine::Random::holdAtMiddle(true);
    director->playById(GardenAction::kWalk); // 4.5 s
    driver.stepFrames(30);
    GardenAction* walk = director->getCurrentAction();
    walk->tapped(parameter.get());
    EXPECT_EQ(classOf(director->getCurrentAction()), classOf(director->choose(GardenAction::kCombo)));
    EXPECT_EQ(actor.kinds(), (Strings{"start", "finish", "start"}));
    driver.stepSeconds(1.4);
    EXPECT_EQ(actor.kinds(), (Strings{"start", "finish", "start"}));
    driver.stepSeconds(0.2); // Combo's 1.5 s are over
    EXPECT_EQ(actor.kinds(), (Strings{"start", "finish", "start", "finish", "start"}));
}

// The last reference to an action may be the director's; it lets go while the action reports.
TEST_F(GardenActionDirectorTest, ActionSurvivesItsOwnReport)
{
    director->playById(GardenAction::kIdling);
    actor.chain = true;
    director->getCurrentAction()->collided(parameter.get());
    EXPECT_EQ(classOf(director->getCurrentAction()), classNamed<GardenActionDamage>());
}

} // namespace
