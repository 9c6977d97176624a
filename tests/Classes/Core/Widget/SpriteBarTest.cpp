/*
 * Checks a bar made of stretched sprites: a value sprite whose x scale shows the current value,
 * and a damage sprite behind it that shrinks towards that value frame by frame after a loss. A
 * value change sets the value sprite at once, shows the damage sprite and starts the updates; when
 * the gap is closed the damage sprite hides and the updates stop. Most of the value tests use a
 * bar where scale and value are the same number, so expected scales can be read as values. The
 * damage sprite moves only while the bar is in the scene, which is why the tests add it before
 * stepping frames.
 */
#include "Core/Widget/SpriteBar.h"

#include "PictureTemplates.h"
#include "WidgetStage.h"
#include "engine/director/Scheduler.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Rect;
using engine::Size;
using engine::Vec2;
using widgettest::pictureSprite;

namespace {

class SpriteBarTest : public widgettest::WidgetStage {
protected:
    // Tells whether the bar still asks for frames, which sets a damage bar that has finished apart
    // from one that is merely hidden.
    bool updating(SpriteBar* bar) const
    {
        return engine::Director::getInstance()->getScheduler()->isUpdateScheduled(bar);
    }

    // A 200 x 10 frame whose value picture, 2 wide, fills it: a full bar has an x scale of 100.
    SpriteBar* fullWidthBar()
    {
        // The scale is the greatest width over the picture's width, 200 / 2 = 100, so with a range
        // of 0 to 100 a value of 50 gives a scale of 50.
        SpriteBar* bar = SpriteBar::createWithSprite(pictureSprite(200, 10), pictureSprite(2, 10), nullptr, Size(0, 0));
        scene->addChild(bar);
        return bar;
    }

    // Runs frames until the damage sprite hides (at most `limit`), recording its x scale after each.
    std::vector<float> damageFrames(SpriteBar* bar, int limit = 120)
    {
        // Visibility is tested before each step, so the last entry belongs to the frame that hid
        // the sprite. An already hidden sprite gives an empty list, and one that never hides gives
        // as many entries as the limit.
        std::vector<float> scales;
        while (bar->getAnimationSprite()->isVisible() && static_cast<int>(scales.size()) < limit) {
            driver.stepFrames(1);
            scales.push_back(bar->getAnimationSprite()->getScaleX());
        }
        return scales;
    }
};

// ---- geometry --------------------------------------------------------------------------------

struct GeometryCase {
    const char* name;
    Size frame;
    bool wholeFrame; // the form without a bar rectangle
    Rect barRect;
    Size adjust;
    Size value;
    float valueScaleY;
    // The bar rectangle's size with the adjustment added on both sides: 180 + 2 * 2 = 184 and 12 +
    // 2 * 1 = 14. A negative adjustment shrinks it: 160 - 2 * 2 = 156.
    Size maxPreferred;
    // The x is the rectangle's left edge less the adjustment: 10 - 2 = 8, or 37 + 2 = 39 when the
    // adjustment is -2.
    Vec2 valuePosition;
    // The value picture's height times its y scale, not the height of maxPreferred: 23 * 25 / 23 =
    // 25 in the stretched case, where maxPreferred is 23 high.
    float backingHeight;
};

class SpriteBarGeometryTest : public SpriteBarTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(SpriteBarGeometryTest, PlacesItsOwnSprites)
{
    const GeometryCase& c = GetParam();
    engine::Sprite* frame = pictureSprite(static_cast<int>(c.frame.width), static_cast<int>(c.frame.height));
    engine::Sprite* value = pictureSprite(static_cast<int>(c.value.width), static_cast<int>(c.value.height));
    // The y scale is set on the template before the bar is made, since the bar copies it to its
    // own value sprite then.
    value->setScaleY(c.valueScaleY);

    SpriteBar* bar = c.wholeFrame ? SpriteBar::createWithSprite(frame, value, nullptr, c.adjust)
                                  : SpriteBar::createWithSprite(frame, value, nullptr, c.barRect, c.adjust);
    ASSERT_NE(bar, nullptr);

    EXPECT_EQ(bar->getContentSize(), c.frame);
    EXPECT_EQ(bar->getBarRect(), c.wholeFrame ? Rect(Vec2::ZERO, c.frame) : c.barRect);
    EXPECT_EQ(bar->getAdjustSize(), c.adjust);
    EXPECT_EQ(bar->getMaxPreferredSize(), c.maxPreferred);

    engine::Sprite* barSprite = bar->getBarSprite();
    // The bar shows sprites of its own that share the templates' textures; the templates are not
    // taken in as children.
    ASSERT_NE(barSprite, frame);
    EXPECT_EQ(barSprite->getParent(), bar);
    EXPECT_EQ(barSprite->getTexture(), frame->getTexture());
    EXPECT_EQ(barSprite->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(barSprite->getPosition(), Vec2::ZERO);
    // The orders 13, 12 and 11 put the frame on top, the value under it and the damage sprite
    // under that, so the damage shows only beyond the value.
    EXPECT_EQ(barSprite->getLocalZOrder(), 13);

    engine::Sprite* valueSprite = bar->getValueSprite();
    ASSERT_NE(valueSprite, value);
    EXPECT_EQ(valueSprite->getTexture(), value->getTexture());
    EXPECT_EQ(valueSprite->getAnchorPoint(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(valueSprite->getPositionX(), c.valuePosition.x);
    EXPECT_FLOAT_EQ(valueSprite->getPositionY(), c.valuePosition.y);
    EXPECT_FLOAT_EQ(valueSprite->getScaleY(), c.valueScaleY);
    EXPECT_EQ(valueSprite->getLocalZOrder(), 12);

    engine::Sprite* damage = bar->getAnimationSprite();
    EXPECT_EQ(damage->getTexture(), value->getTexture());
    // Without a damage template the value's picture is used again, tinted grey so that the two can
    // be told apart.
    EXPECT_EQ(damage->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(damage->getPosition(), valueSprite->getPosition());
    EXPECT_EQ(damage->getLocalZOrder(), 11);

    engine::LayerColor* backing = bar->getBGColorLayer();
    EXPECT_EQ(backing, bar->getChildByTag(SpriteBar::TAG_BACKGROUND));
    EXPECT_EQ(backing->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(backing->getOpacity(), 128);
    EXPECT_EQ(backing->getPosition(), valueSprite->getPosition());
    EXPECT_EQ(backing->getAnchorPoint(), Vec2::ZERO);
    // The backing spans the greatest width whatever the value is, so the empty part of the bar
    // stays visible.
    EXPECT_FLOAT_EQ(backing->getContentSize().width, c.maxPreferred.width);
    EXPECT_FLOAT_EQ(backing->getContentSize().height, c.backingHeight);

    // Nothing is filled yet.
    EXPECT_FALSE(valueSprite->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SpriteBarGeometryTest,
    ::testing::Values(GeometryCase{"InsetRectangle", Size(200, 20), false, Rect(10, 4, 180, 12), Size(2, 1),
                                   Size(2, 14), 1.0f, Size(184, 14), Vec2(8, 2.5f), 14},
                      GeometryCase{"WholeFrame", Size(100, 10), true, Rect(), Size(0, 0), Size(4, 10), 1.0f,
                                   Size(100, 10), Vec2(0, 0), 10},
                      // The battle's hit-point bar: a value picture stretched up by 2 and shortened by 2
                      // a side.
                      GeometryCase{"ShrunkAndStretched", Size(234, 47), false, Rect(37, 12, 160, 23), Size(-2, 0),
                                   Size(10, 23), 25.0f / 23.0f, Size(156, 23), Vec2(39, 12), 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteBarTest, SpritesShowTheTemplatesRectangles)
{
    // The templates show small parts of larger textures; the bar's sprites must take over the
    // rectangle as well as the texture, or they would show the whole sheet.
    engine::Sprite* value = pictureSprite(64, 64, Rect(8, 16, 4, 6));
    engine::Sprite* damage = pictureSprite(32, 32, Rect(1, 2, 4, 6));

    SpriteBar* bar = SpriteBar::createWithSprite(pictureSprite(50, 10), value, damage, Size(1, 1));

    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValueSprite()->getTextureRect(), Rect(8, 16, 4, 6));
    EXPECT_EQ(bar->getAnimationSprite()->getTexture(), damage->getTexture());
    EXPECT_EQ(bar->getAnimationSprite()->getTextureRect(), Rect(1, 2, 4, 6));
    // A picture of its own is shown as it is.
    EXPECT_EQ(bar->getAnimationSprite()->getColor(), engine::Color3B::WHITE);
}

TEST_F(SpriteBarTest, MissingTemplatesGiveNoBar)
{
    testsupport::LogCapture log;

    // The frame and the value picture are both required, and a sprite without a texture counts as
    // missing. The damage template is null here as well, but that alone is allowed. One message is
    // logged per refusal.
    EXPECT_EQ(SpriteBar::createWithSprite(nullptr, pictureSprite(2, 2), nullptr, Size()), nullptr);
    EXPECT_EQ(SpriteBar::createWithSprite(pictureSprite(2, 2), nullptr, nullptr, Size()), nullptr);
    EXPECT_EQ(SpriteBar::createWithSprite(pictureSprite(2, 2), engine::Sprite::create(), nullptr, Size()), nullptr);
    EXPECT_EQ(log.count(), 3u);
}

// ---- values ----------------------------------------------------------------------------------

TEST_F(SpriteBarTest, ValueStretchesThePictureToTheRate)
{
    SpriteBar* bar = SpriteBar::createWithSprite(pictureSprite(200, 20), pictureSprite(2, 14), nullptr,
                                                 Rect(10, 4, 180, 12), Size(2, 1));

    bar->setupValues(100.0f, 0.0f, 50.0f);
    // The greatest width over the picture's width, times the rate: 184 / 2 * 0.5 = 46. This bar is
    // not in the scene, so the value sprite needs no frame to change.
    EXPECT_FLOAT_EQ(bar->getValueSprite()->getScaleX(), 184.0f / 2.0f * 0.5f);
    EXPECT_TRUE(bar->getValueSprite()->isVisible());

    bar = fullWidthBar();
    bar->setupValues(100.0f, 0.0f, 50.0f);
    EXPECT_FLOAT_EQ(bar->getValueSprite()->getScaleX(), 50.0f);
    bar->updateCurrentValue(25.0f);
    EXPECT_FLOAT_EQ(bar->getValueSprite()->getScaleX(), 25.0f);
    EXPECT_EQ(bar->getPercentValue(), 25);
}

TEST_F(SpriteBarTest, LossClosesTheDamageBarFrameByFrame)
{
    SpriteBar* bar = fullWidthBar();
    bar->setupValues(100.0f, 0.0f, 100.0f);
    // The first frame finds no gap: the damage bar hides and the frames stop.
    driver.stepFrames(1);
    ASSERT_FALSE(bar->getAnimationSprite()->isVisible());
    ASSERT_FALSE(updating(bar));
    const float rest = bar->getAnimationSprite()->getScaleX();
    // The hiding frame leaves the damage sprite 0.2 under the value, 100 - 0.2 = 99.8, and the
    // next loss closes from there, not from 100.
    EXPECT_FLOAT_EQ(rest, 99.8f);

    // The new value shows the damage sprite again and restarts the updates that had stopped.
    bar->updateCurrentValue(50.0f);
    EXPECT_TRUE(bar->getAnimationSprite()->isVisible());
    const std::vector<float> scales = damageFrames(bar);

    // Each frame takes 5 % of the gap and 0.2 more: 99.8 - 0.05 * 49.8 - 0.2, and so on.
    ASSERT_GE(scales.size(), 2u);
    EXPECT_NEAR(scales[0], 97.11f, 1e-4f);
    // The second frame starts from 97.11, with a gap of 47.11: 97.11 - 2.3555 - 0.2 = 94.5545.
    EXPECT_NEAR(scales[1], 94.5545f, 1e-3f);
    // The last two entries are left out. The final closing frame may step past the value, here
    // from about 50.14 to about 49.93, and the entry after it is the hiding frame.
    for (std::size_t i = 1; i + 2 < scales.size(); ++i) {
        EXPECT_LT(scales[i], scales[i - 1]) << i;
        EXPECT_GT(scales[i], 50.0f) << i;
    }
    EXPECT_FALSE(updating(bar));

    // Stopped: further frames change nothing.
    const float last = bar->getAnimationSprite()->getScaleX();
    driver.stepFrames(5);
    EXPECT_EQ(bar->getAnimationSprite()->getScaleX(), last);
}

struct DamageCase {
    const char* name;
    float from;
    float to;
    // Counts the hiding frame too, so it is one more than the frames that close the gap.
    std::size_t frames; // until the damage bar hides
    bool valueShown;
};

class SpriteBarDamageTest : public SpriteBarTest, public ::testing::WithParamInterface<DamageCase> {};

// The bar settles at the first value (its damage bar then rests 0.2 under the value), then changes.
TEST_P(SpriteBarDamageTest, DamageBarHidesAfterFrames)
{
    const DamageCase& c = GetParam();
    SpriteBar* bar = fullWidthBar();
    // This first frame settles the bar; without it the damage sprite would not yet rest under the
    // starting value and the frame counts below would not hold.
    bar->setupValues(100.0f, 0.0f, c.from);
    driver.stepFrames(1);
    ASSERT_FALSE(updating(bar));

    bar->updateCurrentValue(c.to);
    EXPECT_TRUE(bar->getAnimationSprite()->isVisible());
    EXPECT_EQ(bar->getValueSprite()->isVisible(), c.valueShown);

    EXPECT_EQ(damageFrames(bar).size(), c.frames);
    EXPECT_FALSE(bar->getAnimationSprite()->isVisible());
    EXPECT_FALSE(updating(bar));
    // The value sprite gets its new scale even when it is hidden, as in the fall to 0.
    EXPECT_FLOAT_EQ(bar->getValueSprite()->getScaleX(), c.to);
}

// After a gain the resting damage sprite is already under the value: 39.8 against 80, so one frame
// hides it. An unchanged value does the same, 59.8 against 60. The loss to 99.75 leaves a gap of
// 99.8 - 99.75 = 0.05, too small to close in steps. The fall to 0 starts with a gap of 99.8, which
// takes 64 frames to close and one more to hide.
INSTANTIATE_TEST_SUITE_P(
    Changes, SpriteBarDamageTest,
    ::testing::Values(DamageCase{"GainHidesAtOnce", 40.0f, 80.0f, 1, true},
                      DamageCase{"SameValueHidesAtOnce", 60.0f, 60.0f, 1, true},
                      // A gap of 0.05 to the resting damage bar is dropped.
                      DamageCase{"GapOfATenthOrLessDroppedInOneFrame", 100.0f, 99.75f, 1, true},
                      // The gap, 49.8 and then 0.95 of it less 0.2 a frame, is 0.1 or less after 51.
                      DamageCase{"LossClosesUnderASecond", 100.0f, 50.0f, 52, true},
                      DamageCase{"FallToNothingStillCloses", 100.0f, 0.0f, 65, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteBarTest, FallToNothingClosesToNothing)
{
    SpriteBar* bar = fullWidthBar();
    bar->setupValues(100.0f, 0.0f, 100.0f);
    driver.stepFrames(1);

    bar->updateCurrentValue(0.0f);
    const std::vector<float> scales = damageFrames(bar);

    ASSERT_GE(scales.size(), 3u);
    EXPECT_NEAR(scales[0], 99.8f - 0.05f * 99.8f - 0.2f, 1e-4f);
    // The entry before the last is the final closing frame, whose gap to 0 is small enough for the
    // next frame to hide the sprite.
    EXPECT_LT(scales[scales.size() - 2], 0.1f);
}

TEST_F(SpriteBarTest, DamageWaitsForTheStage)
{
    // Outside the scene nothing else owns the bar, so this reference keeps it alive while frames
    // are stepped.
    engine::RefPtr<SpriteBar> bar(
        SpriteBar::createWithSprite(pictureSprite(200, 10), pictureSprite(2, 10), nullptr, Size(0, 0)));
    bar->setupValues(100.0f, 0.0f, 100.0f);
    driver.stepFrames(3);
    // The setup left an update pending, but three frames do nothing to a bar off the stage; the
    // first frame after it is added does the work.
    EXPECT_TRUE(bar->getAnimationSprite()->isVisible());

    scene->addChild(bar.get());
    driver.stepFrames(1);

    EXPECT_FALSE(bar->getAnimationSprite()->isVisible());
}

// ---- another picture -------------------------------------------------------------------------

TEST_F(SpriteBarTest, SetValueSpriteKeepsPlaceAndScale)
{
    SpriteBar* bar = SpriteBar::createWithSprite(pictureSprite(200, 20), pictureSprite(2, 14), nullptr,
                                                 Rect(10, 4, 180, 12), Size(2, 1));
    scene->addChild(bar);
    bar->setupValues(100.0f, 0.0f, 50.0f);
    driver.stepFrames(3);
    engine::Sprite* valueSprite = bar->getValueSprite();
    engine::Sprite* damage = bar->getAnimationSprite();
    // The tag is a mark that the bar does not set itself; finding it later shows that the sprite
    // was given another picture and was neither replaced nor reset.
    valueSprite->setTag(7);
    const Vec2 position = valueSprite->getPosition();
    const float valueScale = valueSprite->getScaleX();
    const float damageScale = damage->getScaleX();

    engine::Sprite* other = pictureSprite(40, 40, Rect(0, 0, 4, 8));
    bar->setValueSprite(other, nullptr);

    EXPECT_EQ(bar->getValueSprite(), valueSprite);
    EXPECT_EQ(valueSprite->getTexture(), other->getTexture());
    EXPECT_EQ(valueSprite->getTextureRect(), Rect(0, 0, 4, 8));
    EXPECT_EQ(valueSprite->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(valueSprite->getPosition(), position);
    // The scale stays although the new picture is 4 wide instead of 2; setValueSprite does not
    // work it out anew.
    EXPECT_EQ(valueSprite->getScaleX(), valueScale);
    EXPECT_EQ(valueSprite->getTag(), 7);
    EXPECT_EQ(valueSprite->getLocalZOrder(), 12);
    EXPECT_EQ(damage->getTexture(), other->getTexture());
    EXPECT_EQ(damage->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(damage->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(damage->getScaleX(), damageScale);
    // The backing keeps its width of 184 and takes its height from the new picture, 8.
    EXPECT_EQ(bar->getBGColorLayer()->getContentSize(), Size(184, 8));

    engine::Sprite* ownDamage = pictureSprite(4, 8);
    // A damage picture of its own takes the grey tint away again; were the tint left from the call
    // before, the picture would show darkened.
    bar->setValueSprite(other, ownDamage);
    EXPECT_EQ(damage->getTexture(), ownDamage->getTexture());
    EXPECT_EQ(damage->getColor(), engine::Color3B::WHITE);
}

TEST_F(SpriteBarTest, SetValueSpriteWithoutTemplateChangesNothing)
{
    SpriteBar* bar = fullWidthBar();
    engine::Texture2D* texture = bar->getValueSprite()->getTexture();

    // The damage picture is valid, yet without a value picture it is ignored too, so the two
    // sprites cannot end up from different sets.
    bar->setValueSprite(nullptr, pictureSprite(4, 4));

    EXPECT_EQ(bar->getValueSprite()->getTexture(), texture);
    // Both sprites had the same texture from the start, as this bar was made without a damage
    // template, so one saved pointer serves for both checks.
    EXPECT_EQ(bar->getAnimationSprite()->getTexture(), texture);
}

} // namespace
