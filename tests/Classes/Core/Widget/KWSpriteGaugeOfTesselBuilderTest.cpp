/*
 * Runs a gauge bar through gains in fixed frame steps and checks what it shows and when its
 * delegate is told. start() sets the start fraction, the gain and the speed and launches the
 * animation; GaugeRecorder stamps the calls it gets, and since() turns the stamps into seconds
 * after the launch. Fractions are parts of a whole bar, so with looping on a gain can pass full
 * and go on from empty. The speed is the number of seconds a whole bar takes, so a larger value is
 * slower.
 */
#include "Core/Widget/KWSpriteGaugeOfTesselBuilder.h"

#include "Core/Widget/KWSpriteGaugeOfTesselBuilderDelegate.h"
#include "WidgetStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Size;

namespace {

// Records when the bar was full and when the gain ended, in seconds of frame time at the end of
// the frame that told it.
class GaugeRecorder : public KWSpriteGaugeOfTesselBuilderDelegate {
public:
    explicit GaugeRecorder(const testsupport::FrameDriver& driver) : _driver(driver) {}

    void onGaugeMax(KWSpriteGaugeOfTesselBuilder* gauge) override
    {
        maxTimes.push_back(now());
        // Read inside the call, because a looping gauge moves on past full and would show another
        // value later.
        fractionsAtMax.push_back(gauge->getGaugePerNow());
    }
    void onGaugeAnimationEnd(KWSpriteGaugeOfTesselBuilder* gauge) override
    {
        endTimes.push_back(now());
        // The hook is optional and runs after the time is stored, so endTimes already includes the
        // current call when it looks.
        if (onEnd) {
            onEnd(gauge);
        }
    }

    std::vector<double> maxTimes;
    std::vector<float> fractionsAtMax;
    std::vector<double> endTimes;
    std::function<void(KWSpriteGaugeOfTesselBuilder*)> onEnd;

private:
    // The driver counts a frame once it has run.
    double now() const { return _driver.elapsedSeconds() + _driver.step(); }

    // Only a reference, so the driver has to outlive the recorder.
    const testsupport::FrameDriver& _driver;
};

// A 200 x 20 bar on the stage.
class KWSpriteGaugeOfTesselBuilderTest : public widgettest::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        gauge = KWSpriteGaugeOfTesselBuilder::create();
        gauge->setContentSize(Size(200.0f, 20.0f));
        gauge->setDelegate(&recorder);
        scene->addChild(gauge);
        driver.stepFrames(1);
    }

    // No frame runs between runAnimation() and the reading of base, so since() counts from the
    // launch itself.
    void start(float per, float add, float speed)
    {
        gauge->setGaugePerStart(per);
        gauge->setGaugePerAdd(add);
        gauge->setAnimationSpeedPer(speed);
        gauge->runAnimation();
        base = driver.elapsedSeconds();
    }
    // Frame time since start().
    double since(double time) const { return time - base; }

    KWSpriteGaugeOfTesselBuilder* gauge = nullptr;
    GaugeRecorder recorder{driver};
    double base = 0.0;
};

// One row of the gain table. The times follow from the other fields: the n-th full bar comes at (n
// - start) * speed and the end at add * speed. From 0.2 with a gain of 3 at speed 0.5, that is
// 0.4, 0.9 and 1.4, then 1.5.
struct GainCase {
    const char* name;
    float start;
    float add;
    float speed;
    bool autoLoop;
    // Seconds after the start at which the bar is full.
    std::vector<double> fullAt;
    float finalFraction;
    // The time the gain ends (one end call), or -1 for none.
    double endAt;
};

class KWSpriteGaugeGainTest : public KWSpriteGaugeOfTesselBuilderTest,
                              public ::testing::WithParamInterface<GainCase> {};

// The bar is drawn in steps of 1/60 s: a moment of the gain is seen at the end of the frame that
// reaches it, at most a frame late.
constexpr double kFrame = 1.0 / 60.0;

// Early is wrong except for rounding, late is fine up to one frame: an expected 0.4 s passes from
// 0.3999 to about 0.4168.
void expectWithinAFrame(double seen, double expected, const std::string& what)
{
    EXPECT_GE(seen, expected - 1e-4) << what;
    EXPECT_LE(seen, expected + kFrame + 1e-4) << what;
}

TEST_P(KWSpriteGaugeGainTest, FillsWrapsAndEndsOnTime)
{
    const GainCase& c = GetParam();
    gauge->setAnimationAutoLoopByMax(c.autoLoop);
    start(c.start, c.add, c.speed);
    // The longest gain in the table lasts 1.5 s, so the time left over would also bring out a
    // surplus call.
    driver.stepSeconds(4.0);

    // Has to stop the test on a mismatch, since the loop indexes maxTimes by the size of fullAt.
    ASSERT_EQ(recorder.maxTimes.size(), c.fullAt.size());
    for (std::size_t i = 0; i < c.fullAt.size(); ++i) {
        expectWithinAFrame(since(recorder.maxTimes[i]), c.fullAt[i], "full bar " + std::to_string(i));
        EXPECT_FLOAT_EQ(recorder.fractionsAtMax[i], 1.0f);
    }
    EXPECT_NEAR(gauge->getGaugePerNow(), c.finalFraction, 1e-4f);
    // The fraction is shown as width: 0.1 of 200 is 20. The tolerance is the 1e-4 of the fraction
    // times 200.
    EXPECT_NEAR(gauge->getContentSize().width, 200.0f * c.finalFraction, 0.02f);
    EXPECT_FLOAT_EQ(gauge->getContentSize().height, 20.0f);
    EXPECT_FALSE(gauge->isAnimationRunning());
    if (c.endAt < 0.0) {
        EXPECT_TRUE(recorder.endTimes.empty());
    } else {
        ASSERT_EQ(recorder.endTimes.size(), 1u);
        expectWithinAFrame(since(recorder.endTimes[0]), c.endAt, "end");
    }
}

// In the first row 0.6 reaches full after 0.4 s, starts again from empty and is full at 1.4 s; the
// last 0.1 of the gain ends at 1.5 s. Without looping the same gain halts at the first full bar
// and no end is told. A looping gain that lands exactly on full shows 0, not 1.
INSTANTIATE_TEST_SUITE_P(
    Gains, KWSpriteGaugeGainTest,
    ::testing::Values(GainCase{"OneAndAHalfBarsFromSixTenths", 0.6f, 1.5f, 1.0f, true, {0.4, 1.4}, 0.1f, 1.5},
                      GainCase{"WithoutLoopStopsFull", 0.6f, 1.5f, 1.0f, false, {0.4}, 1.0f, -1.0},
                      GainCase{"EndingExactlyOnFullShowsEmpty", 0.5f, 0.5f, 1.0f, true, {0.5}, 0.0f, 0.5},
                      GainCase{"QuarterAtHalfSpeed", 0.0f, 0.25f, 2.0f, true, {}, 0.25f, 0.5},
                      GainCase{"ThreeBarsFast", 0.2f, 3.0f, 0.5f, true, {0.4, 0.9, 1.4}, 0.2f, 1.5},
                      GainCase{"NoGainEndsAtOnce", 0.3f, 0.0f, 1.0f, true, {}, 0.3f, 0.0}),
    [](const ::testing::TestParamInfo<GainCase>& info) { return std::string(info.param.name); });

TEST_F(KWSpriteGaugeOfTesselBuilderTest, AStretchedBarShowsItsFractionThroughItsScale)
{
    auto* stretched = KWSpriteGaugeOfTesselBuilder::create();
    stretched->setContentSize(Size(10.0f, 20.0f));
    stretched->setScaleX(30.0f);
    scene->addChild(stretched);
    driver.stepFrames(1);
    // Setting the start fraction redraws the bar at once, without a run. A quarter of the full
    // scale 30 is 7.5.
    stretched->setGaugePerStart(0.25f);
    EXPECT_FLOAT_EQ(stretched->getScaleX(), 7.5f);
    EXPECT_FLOAT_EQ(stretched->getContentSize().width, 10.0f);
}

TEST_F(KWSpriteGaugeOfTesselBuilderTest, ASpeedNotAboveZeroKeepsThePreviousOne)
{
    gauge->setAnimationSpeedPer(2.0f);
    // The speed 0 is refused and 2 s per bar stays, so half a bar takes 1 s: 0.25 is shown at 0.5
    // s, and the end has come by 1.1 s.
    start(0.0f, 0.5f, 0.0f);
    driver.stepSeconds(0.5);
    EXPECT_NEAR(gauge->getGaugePerNow(), 0.25f, 0.01f);
    EXPECT_TRUE(recorder.endTimes.empty());
    driver.stepSeconds(0.6);
    EXPECT_EQ(recorder.endTimes.size(), 1u);
}

TEST_F(KWSpriteGaugeOfTesselBuilderTest, LoopSettingIsIgnoredWhileRunning)
{
    start(0.6f, 1.5f, 1.0f);
    // Comes after the launch, so this gain still loops: full at 0.4 and 1.4 s, ended at 1.5 s.
    gauge->setAnimationAutoLoopByMax(false);
    driver.stepSeconds(2.0);
    EXPECT_EQ(recorder.maxTimes.size(), 2u);
    EXPECT_EQ(recorder.endTimes.size(), 1u);
}

// The gain of 1.5 is spent over three runs: 0.4 up to the first full bar, 1.0 up to the second,
// and the last 0.1, which alone brings the end call.
TEST_F(KWSpriteGaugeOfTesselBuilderTest, WithoutLoopEachFullBarWaitsForTheNextRun)
{
    gauge->setAnimationAutoLoopByMax(false);
    start(0.6f, 1.5f, 1.0f);
    driver.stepSeconds(1.0);
    ASSERT_FLOAT_EQ(gauge->getGaugePerNow(), 1.0f);
    // A new run from a waiting full bar empties it immediately, before a frame has passed.
    gauge->runAnimation();
    EXPECT_FLOAT_EQ(gauge->getGaugePerNow(), 0.0f);
    driver.stepSeconds(3.0);
    EXPECT_EQ(recorder.maxTimes.size(), 2u);
    EXPECT_FLOAT_EQ(gauge->getGaugePerNow(), 1.0f);
    EXPECT_TRUE(recorder.endTimes.empty());
    gauge->runAnimation();
    driver.stepSeconds(1.0);
    EXPECT_EQ(recorder.maxTimes.size(), 2u);
    EXPECT_EQ(recorder.endTimes.size(), 1u);
    EXPECT_NEAR(gauge->getGaugePerNow(), 0.1f, 1e-4f);
}

TEST_F(KWSpriteGaugeOfTesselBuilderTest, FinishJumpsToTheEndOnce)
{
    start(0.6f, 1.5f, 1.0f);
    driver.stepSeconds(0.2);
    // Lands where the gain would have ended: 0.6 + 1.5 = 2.1, shown as 0.1. The full bars jumped
    // over are not told, and the second call below brings no second end.
    gauge->finishAnimation();
    EXPECT_NEAR(gauge->getGaugePerNow(), 0.1f, 1e-4f);
    EXPECT_FALSE(gauge->isAnimationRunning());
    gauge->finishAnimation();
    driver.stepSeconds(2.0);
    EXPECT_EQ(recorder.endTimes.size(), 1u);
    EXPECT_TRUE(recorder.maxTimes.empty());
}

TEST_F(KWSpriteGaugeOfTesselBuilderTest, ASecondGainAnimatesAgainAndMayStartFromTheEndCall)
{
    recorder.onEnd = [this](KWSpriteGaugeOfTesselBuilder* g) {
        // Without this check each end would launch another gain and the bar would never come to
        // rest.
        if (recorder.endTimes.size() == 1) {
            g->setGaugePerStart(0.0f);
            g->setGaugePerAdd(0.5f);
            g->runAnimation();
        }
    };
    start(0.0f, 0.5f, 1.0f);
    driver.stepSeconds(0.75);
    ASSERT_EQ(recorder.endTimes.size(), 1u);
    EXPECT_TRUE(gauge->isAnimationRunning());
    // The first gain ends at 0.5 s, so at 0.75 s the second is 0.25 s in.
    EXPECT_NEAR(gauge->getGaugePerNow(), 0.25f, 0.02f);
    driver.stepSeconds(0.5);
    ASSERT_EQ(recorder.endTimes.size(), 2u);
    // Either end may be seen up to a frame late, so the gap can be off by about a frame; one and a
    // half leaves room for rounding.
    EXPECT_NEAR(since(recorder.endTimes[1]) - since(recorder.endTimes[0]), 0.5, kFrame * 1.5);
}

TEST_F(KWSpriteGaugeOfTesselBuilderTest, LeavingTheStageStopsTheBar)
{
    start(0.0f, 1.0f, 1.0f);
    driver.stepSeconds(0.25);
    const float shown = gauge->getGaugePerNow();
    // Keeps the gauge alive once its parent lets go of it, as it is still read below.
    engine::RefPtr<KWSpriteGaugeOfTesselBuilder> keep(gauge);
    gauge->removeFromParent();
    driver.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(gauge->getGaugePerNow(), shown);
    EXPECT_TRUE(recorder.endTimes.empty());
}

} // namespace
