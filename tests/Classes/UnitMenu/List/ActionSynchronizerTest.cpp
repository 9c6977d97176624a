/*
 * Steps a synchronizer frame by frame and checks that the looping actions handed to it keep to one
 * shared phase, whenever they were added. The fixture builds a tint cycle of three seconds, adds
 * nodes to the stage's scene, and feeds the synchronizer and the stage the same frames. Each test
 * then compares the actions' time within the cycle, or the nodes' colours, with the synchronizer's
 * own elapsed time. The last tests cover removal, null arguments and an action whose period is
 * zero.
 */
#include "UnitMenu/List/ActionSynchronizer.h"

#include "Classes/Core/Widget/WidgetStage.h"
#include "support/LogCapture.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Frame counts in the tests turn into seconds through this value: 180 frames make one full cycle
// of pulse().
constexpr float kFrame = 1.0f / 60.0f;

class ActionSynchronizerTest : public widgettest::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        sync = ActionSynchronizer::create();
    }

    // Red for the first half of three seconds, blue for the second, so a colour tells the phase.
    static engine::ActionInterval* pulse()
    {
        // The two durations add up to the 3 seconds that the expected values and the fmod calls
        // below rest on, so they must change together.
        return engine::Sequence::create(engine::TintTo::create(1.5f, 255, 0, 0), engine::TintTo::create(1.5f, 0, 0, 255));
    }

    engine::Node* addNode()
    {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }

    // Forwards frames to the synchronizer as a page's update would, the stage's frames running too.
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            sync->update(kFrame);
            driver.stepFrames(1);
        }
    }

    static double inCycle(engine::ActionInterval* action)
    {
        // Reads the time inside the current cycle from the inner action. The result is
        // dereferenced unchecked, so a null action must not be passed.
        return ActionSynchronizer::getActionWithStep(action)->getElapsed();
    }

    engine::RefPtr<ActionSynchronizer> sync;
};

TEST_F(ActionSynchronizerTest, ActionsStartedAtDifferentMomentsStandAtOnePointOfTheirCycle)
{
    engine::RefPtr<engine::ActionInterval> first(engine::RepeatForever::create(pulse()));
    engine::RefPtr<engine::ActionInterval> second(engine::RepeatForever::create(pulse()));
    engine::Node* a = addNode();
    engine::Node* b = addNode();
    sync->startAndAddAction(first.get(), a);
    play(72); // 1.2 s
    sync->startAndAddAction(second.get(), b);
    play(198); // to 4.5 s

    // 72 + 198 frames are 270, or 4.5 s, which is 1.5 s into the second cycle. Counting from its
    // own start, the second action would have played 3.3 s and stand at 0.3.
    EXPECT_NEAR(sync->getElapsed(), 4.5, 1e-4);
    EXPECT_NEAR(inCycle(first.get()), 1.5, 1e-3);
    EXPECT_NEAR(inCycle(second.get()), 1.5, 1e-3);
    EXPECT_EQ(a->getColor(), b->getColor());
    // The synchronizer is their only clock: nothing runs them through the node's actions.
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionSynchronizerTest, AnActionAddedPastAPeriodJoinsAtThePhaseNotAtItsStart)
{
    engine::RefPtr<engine::ActionInterval> late(engine::RepeatForever::create(pulse()));
    play(240); // 4.0 s: a third into the second cycle
    engine::Node* node = addNode();
    sync->startAndAddAction(late.get(), node);
    // Adding alone does not move the action; it takes up the shared phase with the next update.
    EXPECT_NEAR(inCycle(late.get()), 0.0, 1e-6);

    play(1);
    // 241 frames are 4.0167 s, and less one period of 3 s that leaves 1.0167.
    EXPECT_NEAR(inCycle(late.get()), 1.0 + kFrame, 1e-3);
}

TEST_F(ActionSynchronizerTest, PhasesHoldAcrossWrapsForRepeatsAndForeverRepeats)
{
    // A repeat plays its inner action by progress rather than by steps; both kinds must agree.
    engine::RefPtr<engine::ActionInterval> counted(engine::Repeat::create(pulse(), 10));
    engine::RefPtr<engine::ActionInterval> forever(engine::RepeatForever::create(pulse()));
    engine::Node* a = addNode();
    engine::Node* b = addNode();
    sync->startAndAddAction(counted.get(), a);
    play(100);
    sync->startAndAddAction(forever.get(), b);

    for (int probe = 0; probe < 8; ++probe) {
        // The probes fall on frames 147, 194 and so on up to 476, crossing the wraps at 180 and
        // 360. None lies beside a wrap, where a tiny error would compare nearly 0 with nearly 3.
        play(47); // not a divisor of the period: the probes land all over the cycle
        double expected = std::fmod(sync->getElapsed(), 3.0);
        // The counted repeat's own elapsed time runs on over its cycles, so it is folded here,
        // while inCycle() already gives a folded value.
        EXPECT_NEAR(std::fmod(counted->getElapsed(), 3.0), expected, 2e-3) << "probe " << probe;
        EXPECT_NEAR(inCycle(forever.get()), expected, 2e-3) << "probe " << probe;
        EXPECT_EQ(a->getColor(), b->getColor()) << "probe " << probe;
    }
}

TEST_F(ActionSynchronizerTest, RemovingDetachesTheActionAndStopsItsClock)
{
    engine::RefPtr<engine::ActionInterval> action(engine::RepeatForever::create(pulse()));
    engine::Node* node = addNode();
    sync->startAndAddAction(action.get(), node);
    play(30);
    sync->removeAction(action.get());
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(sync->getActions()->count(), 0u);
    engine::Color3B held = node->getColor();
    // The removal came 0.5 s into the 1.5 s red tint, so an action still running would go on
    // changing the colour.
    play(30);
    EXPECT_EQ(node->getColor(), held);
}

TEST_F(ActionSynchronizerTest, NullsChangeNothing)
{
    engine::RefPtr<engine::ActionInterval> action(engine::RepeatForever::create(pulse()));
    sync->startAndAddAction(action.get(), nullptr);
    sync->startAndAddAction(nullptr, addNode());
    sync->removeAction(nullptr);
    EXPECT_EQ(sync->getActions()->count(), 0u);
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(ActionSynchronizer::getActionWithStep(nullptr), nullptr);
    // Frames after the refused calls show that an update with nothing registered runs through.
    play(2);
}

TEST_F(ActionSynchronizerTest, AnActionWithoutAPeriodIsRefusedWithALogLine)
{
    testsupport::LogCapture log;
    engine::RefPtr<engine::ActionInterval> instant(engine::RepeatForever::create(engine::DelayTime::create(0.0f)));
    // The engine itself accepts a forever repeat of zero length, so the refusal below comes from
    // the synchronizer.
    ASSERT_TRUE(instant);
    sync->startAndAddAction(instant.get(), addNode());
    EXPECT_EQ(sync->getActions()->count(), 0u);
    EXPECT_EQ(instant->getTarget(), nullptr);
    EXPECT_TRUE(log.contains("positive period"));
    play(3);
}

} // namespace
