#include "Core/Widget/MarqueeLayer.h"

#include "MovingWidgetStage.h"
#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

// Texts whose formatted width is known: a picture stretched to the width.
std::string textOfWidth(int width)
{
    return "<img src=\"scene/tiny.png\" width=\"" + std::to_string(width) + "\"/>";
}

// A band 640 x 40 on the stage.
class MarqueeLayerTest : public MovingWidgetStage {
protected:
    void SetUp() override
    {
        MovingWidgetStage::SetUp();
        marquee = MarqueeLayer::create();
        marquee->setContentSize(Size(640.0f, 40.0f));
        scene->addChild(marquee);
    }

    // The frames (counted from the first after the call) at which a text turned opaque, with its
    // index, over `frames` frames.
    std::vector<std::pair<int, int>> startsOver(int frames)
    {
        std::vector<std::pair<int, int>> starts;
        const auto& nodes = marquee->getTextNodes();
        std::vector<bool> shown(nodes.size(), false);
        for (int frame = 1; frame <= frames; ++frame) {
            driver.stepFrames(1);
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                const bool opaque = nodes[i]->getOpacity() == 255;
                if (opaque && !shown[i]) {
                    starts.emplace_back(frame, static_cast<int>(i));
                }
                shown[i] = opaque;
            }
        }
        return starts;
    }

    MarqueeLayer* marquee = nullptr;
};

} // namespace

TEST_F(MarqueeLayerTest, TheBandIsBlackAndOpaqueOnTheStage)
{
    EXPECT_EQ(marquee->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(marquee->getOpacity(), 255);
    EXPECT_EQ(marquee->getScrollSpeed(), 80.0f);
}

TEST_F(MarqueeLayerTest, SetupMakesOneTransparentFormattedTextPerText)
{
    marquee->setup({textOfWidth(200), "abc"});
    const auto& nodes = marquee->getTextNodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(marquee->getChildrenCount(), 2u);
    for (const auto& node : nodes) {
        EXPECT_EQ(node->getParent(), marquee);
        EXPECT_EQ(node->getAnchorPoint(), Vec2(0.0f, 0.5f));
        EXPECT_EQ(node->getOpacity(), 0);
    }
    EXPECT_EQ(nodes[0]->getContentSize().width, 200.0f);
    // Three lowercase letters of the wrapper's Verdana 12.
    EXPECT_EQ(nodes[1]->getContentSize().width, 18.0f);

    // A new set replaces the old one.
    marquee->setup({"x"});
    EXPECT_EQ(marquee->getChildrenCount(), 1u);
    EXPECT_EQ(marquee->getTextNodes().size(), 1u);
}

TEST_F(MarqueeLayerTest, ATextRunsFromTheRightEdgeUntilItsEndLeavesTheLeftEdge)
{
    // (640 + 200) / 80 = 10.5 s: 630 frames.
    marquee->setup({textOfWidth(200), textOfWidth(120)});
    marquee->startAnimation();
    KWRichText* first = marquee->getTextNodes()[0].get();
    KWRichText* second = marquee->getTextNodes()[1].get();
    EXPECT_EQ(first->getPosition(), Vec2(640.0f, 20.0f));

    driver.stepFrames(1);
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_EQ(second->getOpacity(), 0);
    // 80 points a second.
    driver.stepFrames(314);
    EXPECT_NEAR(first->getPositionX(), 220.0f, 1e-2f);
    EXPECT_EQ(first->getPositionY(), 20.0f);

    driver.stepFrames(314);
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_EQ(marquee->getPlayingIndex(), 0);
    driver.stepFrames(1);
    EXPECT_NEAR(first->getPositionX(), -200.0f, 1e-3f);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(marquee->getPlayingIndex(), 1);
    EXPECT_EQ(second->getPosition(), Vec2(640.0f, 20.0f));
}

struct OrderCase {
    const char* name;
    std::vector<int> widths;
    // Frames after startAnimation() that pass before the speed changes, and the new speed (0: none).
    int framesBeforeNewSpeed;
    float newSpeed;
    int frames;
    // (frame, text) each time a text shows, counted from the first frame watched.
    std::vector<std::pair<int, int>> starts;
};

class MarqueeLayerOrderTest : public MarqueeLayerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(MarqueeLayerOrderTest, TextsFollowOneAnotherInTurnAndLoop)
{
    const OrderCase& c = GetParam();
    std::vector<std::string> texts;
    for (int width : c.widths) {
        texts.push_back(textOfWidth(width));
    }
    marquee->setup(texts);
    marquee->startAnimation();
    if (c.newSpeed > 0.0f) {
        driver.stepFrames(c.framesBeforeNewSpeed);
        marquee->setScrollSpeed(c.newSpeed);
    }
    EXPECT_EQ(startsOver(c.frames), c.starts);
}

// At 80 points a second texts 200, 120 and 40 wide take 10.5 s, 9.5 s and 8.5 s: 630, 570 and 510
// frames. A new speed leaves the text under way as it is: at 160 the next 200 wide takes
// (640 + 200) / 160 = 5.25 s, 315 frames.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarqueeLayerOrderTest,
    ::testing::Values(
        OrderCase{"ThreeTexts", {200, 120, 40}, 0, 0.0f, 2400, {{1, 0}, {631, 1}, {1201, 2}, {1711, 0}, {2341, 1}}},
        OrderCase{"OneTextAgainAndAgain", {200}, 0, 0.0f, 1300, {{1, 0}, {631, 0}, {1261, 0}}},
        OrderCase{"ANewSpeedFromTheNextText", {200, 200}, 10, 160.0f, 950, {{1, 0}, {621, 1}, {936, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarqueeLayerTest, StopLeavesEveryTextTransparentAndStill)
{
    marquee->setup({textOfWidth(200), textOfWidth(120)});
    marquee->startAnimation();
    driver.stepFrames(100);
    KWRichText* first = marquee->getTextNodes()[0].get();
    marquee->stopAnimation();
    const float x = first->getPositionX();
    driver.stepFrames(700);
    for (const auto& node : marquee->getTextNodes()) {
        EXPECT_EQ(node->getOpacity(), 0);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(first->getPositionX(), x);

    // A start begins again with the first text.
    marquee->startAnimation();
    driver.stepFrames(1);
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_LT(first->getPositionX(), 640.0f);
}

TEST_F(MarqueeLayerTest, ASetupWhileRunningStopsTheOldTexts)
{
    marquee->setup({textOfWidth(200)});
    marquee->startAnimation();
    driver.stepFrames(10);
    engine::RefPtr<KWRichText> old(marquee->getTextNodes()[0].get());
    marquee->setup({textOfWidth(120)});
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(marquee->getTextNodes()[0]->getOpacity(), 0);
}

TEST_F(MarqueeLayerTest, WithoutTextsNothingRuns)
{
    marquee->startAnimation();
    marquee->playNextAnimation();
    marquee->playAnimation(3);
    driver.stepFrames(5);
    EXPECT_EQ(marquee->getChildrenCount(), 0u);
    EXPECT_EQ(marquee->getPlayingIndex(), 0);

    marquee->setup({"x"});
    marquee->playAnimation(3);
    EXPECT_TRUE(logged("no text at that index"));
    EXPECT_EQ(marquee->getTextNodes()[0]->getNumberOfRunningActions(), 0u);
}
