/*
 * Runs the countdown alert on a live scene in fixed frame steps and checks what its observer is
 * told and what the digit, sweep and recovery mark show. Several tests load the alert from its
 * layout with show() and step frames until the layout starts the countdown. Others create a bare
 * alert and make the layout's calls by hand, which lets them leave out the node or change the
 * length. A fresh fixture per test means the observer's counts start at zero each time.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/Result/Base/BRAutoAlertLayer.h"
#include "Battle/Result/Base/BRAutoAlertLayerObserver.h"

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

namespace {

// Counts calls instead of setting flags, so a finish reported twice fails the tests that expect
// exactly one.
struct CountingObserver : BRAutoAlertLayerObserver {
    void onFinishedAlert(BRAutoAlertLayer*) override { ++finished; }
    void onStopedAlert(BRAutoAlertLayer*) override { ++stopped; }
    int finished = 0;
    int stopped = 0;
};

// The countdown alert from the server half of the pack, on a running scene, at 1/60 s frames.
class BRAutoAlertLayerTest : public SceneTestFixture {
protected:
    BRAutoAlertLayerTest() : SceneTestFixture(1.0f / 60.0f) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        // Has to come before the first show(), because the alert's layout is found through the
        // search paths.
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        _retry = BattleQuestRetryData::create();
        _scene = engine::Scene::create();
        director()->runWithScene(_scene);
        _driver.stepFrames(1);
    }

    // Returns null when the alert cannot be made, so callers assert on it first. The observer is
    // set before the alert joins the running scene, so no call is missed.
    BRAutoAlertLayer* show()
    {
        BRAutoAlertLayer* alert = BRAutoAlertLayer::createFromCcbi(_retry.get());
        if (alert != nullptr) {
            alert->setObserver(&_observer);
            _scene->addChild(alert);
        }
        return alert;
    }

    // Frames until the layout's start timeline has called the countdown in.
    void untilCountingDown(BRAutoAlertLayer* alert)
    {
        // A finish also ends the wait, since an alert may finish without ever counting; callers
        // that need a running countdown still check isCountDowning().
        _driver.stepUntil([&] { return alert->isCountDowning() || _observer.finished > 0; }, 120);
    }

    engine::RefPtr<BattleQuestRetryData> _retry;
    engine::Scene* _scene = nullptr;
    CountingObserver _observer;
};

TEST_F(BRAutoAlertLayerTest, TheDefaultCountdownFinishesOnceInTheFrameThatReachesThreeSeconds)
{
    BRAutoAlertLayer* alert = show();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getCountDown(), 3.0f);
    untilCountingDown(alert);
    ASSERT_TRUE(alert->isCountDowning());
    EXPECT_EQ(alert->getLastDigit(), 3);
    ASSERT_NE(alert->getDigit(), nullptr);
    EXPECT_TRUE(alert->getDigit()->isVisible());
    // 179 frames of 1/60 s after the start, not yet; the 180th reaches 3.0.
    _driver.stepFrames(59);
    EXPECT_EQ(alert->getLastDigit(), 3);
    // The 60th frame completes one second, so the digit drops from 3 to 2 exactly here. Another
    // 119 frames make 179, about 2.98 s, where the digit is 1 and nothing is reported yet.
    _driver.stepFrames(1);
    EXPECT_EQ(alert->getLastDigit(), 2);
    _driver.stepFrames(119);
    EXPECT_EQ(alert->getLastDigit(), 1);
    EXPECT_EQ(_observer.finished, 0);
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.finished, 1);
    EXPECT_FALSE(alert->isCountDowning());
    // Two more seconds prove that the finish is not reported again.
    _driver.stepFrames(120);
    EXPECT_EQ(_observer.finished, 1);
}

TEST_F(BRAutoAlertLayerTest, TheSweepGoesRoundOncePerSecond)
{
    BRAutoAlertLayer* alert = show();
    ASSERT_NE(alert, nullptr);
    untilCountingDown(alert);
    ASSERT_NE(alert->getSweep(), nullptr);
    // The sweep shows the share of the current second: 30 frames are 0.5 s, hence 50.
    _driver.stepFrames(30);
    EXPECT_NEAR(alert->getSweep()->getPercentage(), 50.0f, 0.01f);
    _driver.stepFrames(30);
    // A whole second wraps to 0 instead of staying at 100. A sum of frame times falling just short
    // would read almost 100 and fail here.
    EXPECT_NEAR(alert->getSweep()->getPercentage(), 0.0f, 0.01f);
}

TEST_F(BRAutoAlertLayerTest, StartEndsTheCountdownInTheSameStepAndStopOnlyTellsTheObserver)
{
    BRAutoAlertLayer* alert = show();
    ASSERT_NE(alert, nullptr);
    // Before the countdown both buttons do nothing.
    alert->onPressedStop(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    alert->onPressedStart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_observer.stopped, 0);
    EXPECT_EQ(_observer.finished, 0);

    untilCountingDown(alert);
    alert->onPressedStop(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_observer.stopped, 1);
    EXPECT_TRUE(alert->isCountDowning()) << "the countdown goes on until the observer removes the alert";
    alert->onPressedStart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_observer.finished, 1);
    EXPECT_FALSE(alert->isCountDowning());
    // After the finish the button is as inert as before the countdown, which keeps the observer's
    // count at one.
    alert->onPressedStart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_observer.finished, 1);
}

// A bare alert has no node to count in, so starting it reports the finish immediately, without a
// frame being stepped, and the observer is not left waiting.
TEST_F(BRAutoAlertLayerTest, WithoutACountDownNodeTheAlertFinishesAtOnce)
{
    BRAutoAlertLayer* alert = BRAutoAlertLayer::create();
    ASSERT_NE(alert, nullptr);
    alert->setObserver(&_observer);
    alert->onStartCountDown(alert);
    EXPECT_EQ(_observer.finished, 1);
    EXPECT_FALSE(alert->isCountDowning());
}

TEST_F(BRAutoAlertLayerTest, AMissingDigitPictureHidesTheDigit)
{
    BRAutoAlertLayer* alert = BRAutoAlertLayer::create();
    ASSERT_NE(alert, nullptr);
    engine::Node* holder = engine::Node::create();
    // Stands in for the layout's assignments; node and length must both be in place before
    // onStartCountDown.
    ASSERT_TRUE(alert->onAssignMember(alert, "CountDownNode", holder));
    // A length of five asks for digits 5 and 4, which the pack has no pictures of.
    ASSERT_TRUE(alert->onAssignCustomProperty(alert, "countdown", engine::Value(5.0f)));
    _scene->addChild(alert);
    alert->onStartCountDown(alert);
    ASSERT_NE(alert->getDigit(), nullptr);
    EXPECT_EQ(alert->getLastDigit(), 5);
    EXPECT_FALSE(alert->getDigit()->isVisible());
    // Two seconds off five leave 3, whose picture exists. The digit kept counting while hidden and
    // becomes visible again by itself.
    _driver.stepFrames(120);
    EXPECT_EQ(alert->getLastDigit(), 3);
    EXPECT_TRUE(alert->getDigit()->isVisible());
}

TEST_F(BRAutoAlertLayerTest, ALengthOfZeroOrLessKeepsTheDefault)
{
    BRAutoAlertLayer* alert = BRAutoAlertLayer::create();
    for (float length : {0.0f, -2.0f}) {
        // The property still counts as handled, hence true, although its value is ignored.
        EXPECT_TRUE(alert->onAssignCustomProperty(alert, "countdown", engine::Value(length)));
        EXPECT_EQ(alert->getCountDown(), 3.0f);
    }
}

TEST_F(BRAutoAlertLayerTest, TheRecoveryMarkShowsOnlyWhenBothFlagsAreOne)
{
    // The 2s show that a flag must equal 1; being non-zero is not enough.
    const struct {
        int use;
        int need;
        bool shown;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {2, 1, false}, {1, 2, false}};
    for (const auto& c : cases) {
        // The flags are set before show(), and every case gets a new alert made from them.
        _retry->setUseRecoveryItemFlg(c.use);
        _retry->setNeedRecovery(c.need);
        BRAutoAlertLayer* alert = show();
        ASSERT_NE(alert, nullptr);
        ASSERT_NE(alert->getRecoveryItemNode(), nullptr);
        EXPECT_EQ(alert->getRecoveryItemNode()->isVisible(), c.shown) << c.use << "/" << c.need;
        // Detaches and removes the alert so that the next case starts without it on the scene.
        alert->setObserver(nullptr);
        alert->removeFromParent();
    }
}

} // namespace
