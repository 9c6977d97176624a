/*
 * Checks how after-images of a node are made: on which calls one is due, what state the node is
 * drawn in, and what comes back when no picture can be made. The interval cases run through the
 * scheduler, one call a frame, and note which calls returned a sprite. The other tests call the
 * generator directly, setting its elapsed count by hand where a capture has to be due at once.
 * PosingNode records its own transform during the draw, which is the one moment when the temporary
 * capture settings can be seen.
 */
#include "Core/Widget/SpectrumGenerator.h"

#include "WidgetStage.h"
#include "engine/render/NullRenderer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

// Remembers how it stood each time it was drawn.
class PosingNode : public engine::Node {
public:
    ENGINE_CREATE_FUNC(PosingNode)

    struct Pose {
        Vec2 position;
        Vec2 anchor;
        float scaleX;
        float scaleY;
    };

    // The pose is read from the node's own getters while the draw is running, not from
    // nodeToWorld, so it shows the settings the capture put on the node before they are given
    // back.
    void draw(engine::NullRenderer& renderer, const engine::AffineTransform& nodeToWorld) override
    {
        engine::Node::draw(renderer, nodeToWorld);
        poses.push_back({getPosition(), getAnchorPoint(), getScaleX(), getScaleY()});
    }

    std::vector<Pose> poses;
};

struct IntervalCase {
    const char* name;
    int interval;
    std::vector<int> calls; // the calls among the first ten that give an after-image
};

class SpectrumGeneratorIntervalTest : public widgettest::WidgetStage,
                                      public ::testing::WithParamInterface<IntervalCase> {};

// Asked once a frame by the scheduler, as the battle's character layer asks it.
TEST_P(SpectrumGeneratorIntervalTest, AfterImagesComeEveryIntervalFrames)
{
    const IntervalCase& c = GetParam();
    SpectrumGenerator* generator = SpectrumGenerator::createWithUpdateInterval(c.interval);
    // The generator is no child of the scene, so this reference keeps it alive through the ten
    // frames.
    engine::RefPtr<SpectrumGenerator> keep(generator);
    engine::Node* node = PosingNode::create();
    // A size is needed: a node without one gives no after-image, and the list of calls would stay
    // empty whatever the interval.
    node->setContentSize(Size(16, 8));
    scene->addChild(node);
    std::vector<int> calls;
    int call = 0;
    // The callback captures locals of this body by reference, so frames may be stepped only while
    // the body is still running.
    node->schedule(
        [&](float) {
            ++call;
            if (generator->updateAndCreateSpectrum(node) != nullptr) {
                calls.push_back(call);
            }
        },
        "spectrum");

    driver.stepFrames(10);

    EXPECT_EQ(call, 10);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(generator->getUpdateInterval(), std::max(c.interval, 1));
}

// With interval n the first after-image comes on call n + 1 and the next ones n calls apart: 3
// gives 4, 7, 10. An interval of 12 would first give one on call 13, past the ten frames. Zero and
// negative intervals act as 1.
INSTANTIATE_TEST_SUITE_P(Intervals, SpectrumGeneratorIntervalTest,
                         ::testing::Values(IntervalCase{"EveryThird", 3, {4, 7, 10}},
                                           IntervalCase{"EverySecond", 2, {3, 5, 7, 9}},
                                           IntervalCase{"EveryOne", 1, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           IntervalCase{"ZeroCountsAsOne", 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           IntervalCase{"NegativeCountsAsOne", -4, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           IntervalCase{"LongerThanTheRun", 12, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

class SpectrumGeneratorTest : public widgettest::WidgetStage {};

TEST_F(SpectrumGeneratorTest, CaptureDrawsTheNodeAtItsCornerAndGivesItsSettingsBack)
{
    PosingNode* node = PosingNode::create();
    node->setContentSize(Size(64, 32));
    node->setPosition(30, 40);
    node->setAnchorPoint(Vec2(0.5f, 0.25f));
    // The scales differ from each other and one is negative, so swapped axes or a lost sign would
    // show.
    node->setScale(2.0f, -1.5f);
    node->ignoreAnchorPointForPosition(true);
    scene->addChild(node);
    SpectrumGenerator* generator = SpectrumGenerator::createWithUpdateInterval(1);

    // createSpectrum captures at once, without waiting for the interval; the draw happens inside
    // the call, so one pose is recorded though no frame was stepped.
    engine::Sprite* spectrum = generator->createSpectrum(node);

    ASSERT_NE(spectrum, nullptr);
    ASSERT_EQ(node->poses.size(), 1u);
    EXPECT_EQ(node->poses[0].position, Vec2::ZERO);
    EXPECT_EQ(node->poses[0].anchor, Vec2::ZERO);
    EXPECT_EQ(node->poses[0].scaleX, 1.0f);
    EXPECT_EQ(node->poses[0].scaleY, 1.0f);

    EXPECT_EQ(node->getPosition(), Vec2(30, 40));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), -1.5f);
    EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());

    // The texture has the node's unscaled size, 64 x 32; the node's scale is carried by the sprite
    // instead, so it is not applied twice.
    EXPECT_EQ(spectrum->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(spectrum->getTexture()->getPixelsHigh(), 32);
    EXPECT_EQ(spectrum->getContentSize(), Size(64, 32));
    EXPECT_EQ(spectrum->getScaleX(), 2.0f);
    EXPECT_EQ(spectrum->getScaleY(), -1.5f);
    EXPECT_TRUE(spectrum->isFlippedY());
    // The sprite comes back without a parent; placing it in the scene is left to the caller.
    EXPECT_EQ(spectrum->getParent(), nullptr);

    // The picture outlives the frame it was made in; the caller keeps only the sprite.
    engine::RefPtr<engine::Sprite> kept(spectrum);
    driver.stepFrames(1);
    EXPECT_EQ(kept->getTexture()->getPixelsWide(), 64);
}

TEST_F(SpectrumGeneratorTest, NodeOfNoSizeGivesNoAfterImage)
{
    PosingNode* node = PosingNode::create();
    node->setPosition(30, 40);
    node->setScale(2.0f);
    SpectrumGenerator* generator = SpectrumGenerator::createWithUpdateInterval(1);
    // With interval 1 a count of 1 makes the capture due on this very call. From a fresh count the
    // first call gives nothing anyway, and the test would pass without trying a capture.
    generator->setElapsedFlameCount(1);
    testsupport::LogCapture log;

    EXPECT_EQ(generator->updateAndCreateSpectrum(node), nullptr);

    EXPECT_TRUE(log.contains("render texture"));

    EXPECT_TRUE(node->poses.empty());
    EXPECT_EQ(node->getPosition(), Vec2(30, 40));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    // A failed capture leaves the count at 1, so the next call is due again.
    EXPECT_EQ(generator->getElapsedFlameCount(), 1);
}

TEST_F(SpectrumGeneratorTest, NoNodeGivesNoAfterImageButCounts)
{
    SpectrumGenerator* generator = SpectrumGenerator::createWithUpdateInterval(2);
    generator->setElapsedFlameCount(5);

    EXPECT_EQ(generator->updateAndCreateSpectrum(nullptr), nullptr);

    // The count moves on even without a node: from 5 it ends at 2, within the interval again.
    EXPECT_EQ(generator->getElapsedFlameCount(), 2);
    EXPECT_EQ(generator->createSpectrum(nullptr), nullptr);
}

} // namespace
