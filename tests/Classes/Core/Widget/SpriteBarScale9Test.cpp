/*
 * Checks a bar built from a nine-part picture, whose fill and trailing damage bar are clipping
 * nodes over full-size colour layers. A value changes the width of the fill's stencil at once,
 * while the damage stencil follows during the frames stepped by the driver. The fixture's width
 * helpers read those stencils, so a test has to store its bar in the fixture before using them.
 * The remaining tests cover colours, resizing and the inputs that give no bar.
 */
#include "Core/Widget/SpriteBarScale9.h"

#include "PictureTemplates.h"
#include "WidgetStage.h"
#include "engine/director/Scheduler.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using engine::ClippingNode;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;
using engine::Vec2;
using widgettest::pictureSprite;

namespace {

// A 100 x 20 bar at (5, 6) cut from a 30 x 20 picture.
class SpriteBarScale9Test : public widgettest::WidgetStage {
protected:
    // The bar joins the scene because its damage bar moves on scheduled frames. A failed creation
    // returns null and adds nothing, so callers can check the result.
    SpriteBarScale9* makeBar(const Size& inset = Size::ZERO)
    {
        picture = pictureSprite(30, 20);
        SpriteBarScale9* made =
            SpriteBarScale9::createWithScale9Sprite(picture, Rect(10, 5, 10, 10), Rect(5, 6, 100, 20), inset);
        if (made) {
            scene->addChild(made);
        }
        return made;
    }
    // Gives null when the stencil is missing or of another type; the width helpers use the result
    // unchecked.
    static Scale9Sprite* stencil(const ClippingNode* node) { return dynamic_cast<Scale9Sprite*>(node->getStencil()); }
    float fillWidth() const { return stencil(bar->getBarNode())->getPreferredSize().width; }
    float damageWidth() const { return stencil(bar->getAnimationBarNode())->getPreferredSize().width; }
    bool updating() const { return engine::Director::getInstance()->getScheduler()->isUpdateScheduled(bar); }

    // Both pointers are plain and hold no reference; makeBar sets the picture, but the test itself
    // must assign the bar.
    engine::Sprite* picture = nullptr;
    SpriteBarScale9* bar = nullptr;
};

TEST_F(SpriteBarScale9Test, BuildsFrameFillAndDamageBar)
{
    bar = makeBar();
    ASSERT_NE(bar, nullptr);

    EXPECT_EQ(bar->getPosition(), Vec2(5, 6));
    EXPECT_EQ(bar->getContentSize(), Size(100, 20));
    EXPECT_EQ(bar->getScale9Insets(), Rect(10, 5, 10, 10));
    EXPECT_EQ(bar->getBarSprite()->getTexture(), picture->getTexture());
    EXPECT_EQ(bar->getBarColor(), engine::Color3B::BLUE);
    EXPECT_EQ(bar->getBarOpacity(), 200.0f);

    auto* frame = bar->getChildByTag<Scale9Sprite>(SpriteBarScale9::TAG_FRAME);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPreferredSize(), Size(100, 20));
    EXPECT_EQ(frame->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(frame->getCapInsets(), Rect(10, 5, 10, 10));

    ClippingNode* fill = bar->getBarNode();
    EXPECT_EQ(fill->getParent(), bar);
    EXPECT_EQ(fill->getContentSize(), Size(100, 20));
    EXPECT_FALSE(fill->isInverted());
    EXPECT_FLOAT_EQ(fill->getAlphaThreshold(), 0.01f);
    // The zero inset stands for (6, 4): the fill's shape lies 3 and 2 inside the frame.
    EXPECT_EQ(stencil(fill)->getPosition(), Vec2(3, 2));
    EXPECT_EQ(stencil(fill)->getPreferredSize(), Size(94, 16));
    // The largest fill is the frame less the whole inset: 100 - 6 = 94 wide and 20 - 4 = 16 high.
    // Half the inset lies on either side, which gives the stencil's position.
    EXPECT_EQ(bar->getMaxPreferredSize(), Size(94, 16));
    engine::Node* fillLayer = fill->getChildByTag(SpriteBarScale9::TAG_BAR_COLOR);
    ASSERT_NE(fillLayer, nullptr);
    EXPECT_EQ(fillLayer->getColor(), engine::Color3B::BLUE);
    EXPECT_EQ(fillLayer->getOpacity(), 200);
    EXPECT_EQ(fillLayer->getContentSize(), Size(100, 20));

    ClippingNode* damage = bar->getAnimationBarNode();
    EXPECT_FALSE(damage->isVisible());
    EXPECT_FLOAT_EQ(damage->getAlphaThreshold(), 0.01f);
    EXPECT_EQ(stencil(damage)->getPosition(), Vec2(3, 2));
    // The damage stencil starts with no width but its full height; its colour layer is already 100
    // x 20, so widening the stencil is enough to show it.
    EXPECT_EQ(stencil(damage)->getPreferredSize(), Size(0, 16));
    engine::Node* damageLayer = damage->getChildByTag(SpriteBarScale9::TAG_ANIMATION_COLOR);
    ASSERT_NE(damageLayer, nullptr);
    EXPECT_EQ(damageLayer->getOpacity(), 200);
    EXPECT_EQ(damageLayer->getContentSize(), Size(100, 20));
    // The fill is drawn over the damage bar, so the damage colour shows only where it reaches past
    // the fill.
    EXPECT_EQ(fill->getLocalZOrder(), damage->getLocalZOrder() + 1);
}

TEST_F(SpriteBarScale9Test, InsetGivenIsKept)
{
    bar = makeBar(Size(10, 8));

    // Half of (10, 8) is the offset, (5, 4), and the whole of it comes off the size: 100 - 10 = 90
    // and 20 - 8 = 12.
    EXPECT_EQ(stencil(bar->getBarNode())->getPosition(), Vec2(5, 4));
    EXPECT_EQ(bar->getMaxPreferredSize(), Size(90, 12));
}

TEST_F(SpriteBarScale9Test, FillFollowsTheValueAndTheDamageBarCloses)
{
    bar = makeBar();
    bar->setupValues(100.0f, 0.0f, 50.0f);
    // Half of the range gives half of the greatest width: 94 * 0.5 = 47. No frame is needed for
    // the fill to change.
    EXPECT_FLOAT_EQ(fillWidth(), 47.0f);
    EXPECT_TRUE(bar->getBarNode()->isVisible());
    EXPECT_TRUE(bar->getAnimationBarNode()->isVisible());
    driver.stepFrames(1);
    // There is no loss to close after the setup, so the first frame puts the damage bar 1 under
    // the fill: 47 - 1 = 46.
    EXPECT_FLOAT_EQ(damageWidth(), 46.0f);

    bar->updateCurrentValue(25.0f);
    EXPECT_FLOAT_EQ(fillWidth(), 23.5f);
    driver.stepFrames(1);
    // A frame takes a fifth of the gap and 1 more. The fill is now 23.5 wide, so the gap is 46 -
    // 23.5 = 22.5 and the width becomes 46 - 4.5 - 1 = 40.5.
    EXPECT_FLOAT_EQ(damageWidth(), 46.0f - 0.2f * 22.5f - 1.0f);
    driver.stepFrames(1);
    EXPECT_FLOAT_EQ(damageWidth(), 40.5f - 0.2f * 17.0f - 1.0f);
    // It rests just under the fill, still on its frames.
    driver.stepFrames(30);
    // After the two frames above the gap is 12.6; by the same rule it falls below zero on the
    // sixth of these thirty, so there is ample time to settle at 23.5 - 1 = 22.5.
    EXPECT_FLOAT_EQ(damageWidth(), 22.5f);
    EXPECT_TRUE(updating());

    // Empty: the fill hides and the damage bar closes to nothing, then hides and stops.
    bar->updateCurrentValue(0.0f);
    EXPECT_FALSE(bar->getBarNode()->isVisible());
    int frames = 0;
    // The limit of 60 ends the loop if the damage bar never hides; the count checked below then
    // fails instead of the test hanging.
    while (bar->getAnimationBarNode()->isVisible() && frames < 60) {
        driver.stepFrames(1);
        ++frames;
    }
    // From 22.5: 17, 12.6, 9.08, 6.264, 4.011, 2.209, 0.767, -0.386.
    EXPECT_EQ(frames, 8);
    EXPECT_LE(damageWidth(), 0.0f);
    EXPECT_FALSE(updating());
}

TEST_F(SpriteBarScale9Test, ColoursGoToTheirLayers)
{
    bar = makeBar();

    // Neither colour is the starting blue and the two opacities differ, so a colour sent to the
    // wrong layer is noticed.
    bar->setBarColor(engine::Color3B::RED, 100.0f);
    bar->setAnimationBarColor(engine::Color3B::GREEN, 50.0f);

    EXPECT_EQ(bar->getBarColor(), engine::Color3B::RED);
    EXPECT_EQ(bar->getBarOpacity(), 100.0f);
    engine::Node* fillLayer = bar->getBarNode()->getChildByTag(SpriteBarScale9::TAG_BAR_COLOR);
    EXPECT_EQ(fillLayer->getColor(), engine::Color3B::RED);
    EXPECT_EQ(fillLayer->getOpacity(), 100);
    engine::Node* damageLayer = bar->getAnimationBarNode()->getChildByTag(SpriteBarScale9::TAG_ANIMATION_COLOR);
    EXPECT_EQ(damageLayer->getColor(), engine::Color3B::GREEN);
    EXPECT_EQ(damageLayer->getOpacity(), 50);
}

TEST_F(SpriteBarScale9Test, SetBarSizeChangesEveryWidth)
{
    bar = makeBar();

    // The height of 99 matches no part, which shows that only the width is taken: the heights
    // below are those from before the call.
    bar->setBarSize(Size(60, 99));

    ClippingNode* fill = bar->getBarNode();
    ClippingNode* damage = bar->getAnimationBarNode();
    // The order here must match the heights below, as the two arrays are read by the same index.
    // The stencils get the full 60 too, without the inset being taken off.
    const engine::Node* resized[] = {bar->getChildByTag(SpriteBarScale9::TAG_FRAME),
                                     fill,
                                     fill->getChildByTag(SpriteBarScale9::TAG_BAR_COLOR),
                                     stencil(fill),
                                     damage,
                                     damage->getChildByTag(SpriteBarScale9::TAG_ANIMATION_COLOR),
                                     stencil(damage)};
    const float heights[] = {20, 20, 20, 16, 20, 20, 16};
    for (std::size_t i = 0; i < std::size(resized); ++i) {
        EXPECT_EQ(resized[i]->getContentSize(), Size(60, heights[i])) << i;
    }
}

TEST_F(SpriteBarScale9Test, SetBarSizeWithAPartMissingChangesNothing)
{
    bar = makeBar();
    // The parts are looked up before any is resized, so with the frame gone the fill keeps its
    // width of 100 rather than leaving the bar half changed.
    bar->removeChildByTag(SpriteBarScale9::TAG_FRAME);

    bar->setBarSize(Size(60, 20));

    EXPECT_EQ(bar->getBarNode()->getContentSize(), Size(100, 20));
}

TEST_F(SpriteBarScale9Test, NoPictureGivesNoBar)
{
    testsupport::LogCapture log;

    EXPECT_EQ(SpriteBarScale9::createWithScale9Sprite(nullptr, Rect(), Rect(0, 0, 10, 10), Size()), nullptr);
    EXPECT_EQ(SpriteBarScale9::createWithScale9Sprite(engine::Sprite::create(), Rect(), Rect(0, 0, 10, 10), Size()),
              nullptr);
    // A null sprite and a sprite without a picture are both refused, with one log message apiece.
    EXPECT_EQ(log.count(), 2u);
}

} // namespace
