/*
 * Sets a screen size and a design resolution on the shared Director, then checks the viewport
 * ScreenFrame derives from them and whether it asks for a frame beside that viewport. Each check
 * depends on the Director's sizes being set first. Where a frame is needed, add() is expected to
 * reach the recording bridge of the fixture as a single call.
 */
#include "Core/Platform/ScreenFrame.h"

#include "BridgeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenFrameTest : public BridgeFixture {
protected:
    void layout(float frameWidth, float frameHeight, engine::ResolutionPolicy policy)
    {
        auto* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(frameWidth, frameHeight));
        director->setDesignResolutionSize(640, 960, policy);
    }
};

TEST_F(ScreenFrameTest, AFrameIsDrawnBesideAViewportNarrowerThanTheScreen)
{
    // A 4:3 tablet shows the whole 2:3 design: 2048 * 640 / 960 = 1365.33, so 1365 pixels wide.
    layout(1536, 2048, engine::ResolutionPolicy::ShowAll);
    ScreenFrame frame;
    EXPECT_EQ(ScreenFrame::viewportSize().width, 1365.0f);
    EXPECT_EQ(ScreenFrame::viewportSize().height, 2048.0f);
    ASSERT_TRUE(frame.needsAdd());
    frame.add();
    // The second argument is the bar on one side: (1536 - 1365) / 2 = 85.5, so the half pixel is
    // kept and not rounded away.
    EXPECT_EQ(_frame->callTexts(), (std::vector<std::string>{"sScreenFrame(2048, 85.5)"}));
}

TEST_F(ScreenFrameTest, NoFrameWhenTheViewportFillsTheWidth)
{
    // With FixedWidth the scale is width / 640, so the viewport is as wide as the screen, even at
    // the odd 1081.
    for (auto [width, height] :
         {std::pair{1080.0f, 1920.0f}, std::pair{1081.0f, 1920.0f}, std::pair{720.0f, 1280.0f}}) {
        layout(width, height, engine::ResolutionPolicy::FixedWidth);
        EXPECT_FALSE(ScreenFrame().needsAdd()) << width << " x " << height;
    }
    // A design wider than the screen's shape leaves bands above and below, not beside.
    layout(640, 1280, engine::ResolutionPolicy::ShowAll);
    EXPECT_FALSE(ScreenFrame().needsAdd());
}

TEST_F(ScreenFrameTest, WithoutADesignResolutionTheViewportIsTheFrame)
{
    engine::Director::getInstance()->setFrameSize(engine::Size(800, 1200));
    EXPECT_EQ(ScreenFrame::viewportSize().width, 800.0f);
    EXPECT_FALSE(ScreenFrame().needsAdd());
}

} // namespace
