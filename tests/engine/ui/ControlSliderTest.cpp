/*
 * Drives a slider through its setters and through simulated touches, then checks the values its
 * handler hears and where its sprites stand. The fixture's handler appends the slider's value on
 * each VALUE_CHANGED event, so comparing whole sequences shows an extra event as well as a missing
 * one. The range starts as 0 to 1 until a test widens it.
 */
#include "UiFixture.h"

#include "engine/ui/ControlSlider.h"

#include <gtest/gtest.h>

#include <vector>

using engine::ControlSlider;
using engine::Ref;
using engine::Vec2;
using EventType = engine::Control::EventType;

namespace {

// A 200 x 20 slider with its middle at (400, 300): its track runs from x = 300 to x = 500.
class ControlSliderTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        ui::UiTest::SetUp();
        slider = ControlSlider::create("track.png", "progress.png", "thumb.png");
        ASSERT_NE(slider, nullptr);
        slider->setPosition(400.0f, 300.0f);
        slider->addTargetWithActionForControlEvents(
            nullptr, [this](Ref*, EventType) { values.push_back(slider->getValue()); }, EventType::VALUE_CHANGED);
        scene->addChild(slider);
    }

    ControlSlider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(ControlSliderTest, SettingTheValueClampsItAndAlwaysTellsTheHandlers)
{
    slider->setMinimumValue(1.0f);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 2.0f) << "a minimum at the maximum pushes the maximum up";
    slider->setMaximumValue(8.0f);
    slider->setValue(5.0f);
    slider->setValue(5.0f);
    slider->setValue(20.0f);
    slider->setValue(-3.0f);
    // The first two entries come from setMinimumValue and setMaximumValue, which tell the handlers
    // too; then 5 is sent twice, 20 is clamped to 8 and -3 to 1.
    EXPECT_EQ(values, (std::vector<float>{1.0f, 1.0f, 5.0f, 5.0f, 8.0f, 1.0f}));

    // 4.5 is halfway from 1 to 8: (4.5 - 1) / 7 = 0.5 of the 200-wide track, so 100.
    slider->setValue(4.5f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 100.0f);
}

TEST_F(ControlSliderTest, TheFingerSetsTheValueWhereItIs)
{
    slider->setMaximumValue(10.0f);
    values.clear();
    touches.began(Vec2(350.0f, 300.0f));
    EXPECT_TRUE(slider->isHighlighted());
    touches.moved(Vec2(450.0f, 330.0f));
    touches.moved(Vec2(900.0f, 300.0f));
    touches.ended(Vec2(900.0f, 300.0f));
    EXPECT_FALSE(slider->isHighlighted());
    // 350 is 50 / 200 = 0.25 along the track, so 2.5 of 10. The move at y = 330 is off the slider
    // but still counts, and lifting the finger adds no event.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));

    touches.tap(Vec2(400.0f, 400.0f));
    EXPECT_EQ(values.size(), 3u) << "a touch away from the slider is not taken";
    touches.tap(Vec2(290.0f, 300.0f));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f) << "the thumb's overhang counts as the slider";
}

TEST_F(ControlSliderTest, AFingerOnASliderSquashedToNothingKeepsTheValue)
{
    touches.began(Vec2(350.0f, 300.0f));
    // With no height left, a screen point no longer maps to a place on the slider, so the move and
    // the lift send nothing.
    slider->setScaleY(0.0f);
    touches.moved(Vec2(450.0f, 300.0f));
    touches.ended(Vec2(450.0f, 300.0f));
    EXPECT_EQ(values, (std::vector<float>{0.25f}));
}

TEST_F(ControlSliderTest, MissingPicturesGiveNoSlider)
{
    EXPECT_EQ(ControlSlider::create("track.png", "missing.png", "thumb.png"), nullptr);
    EXPECT_EQ(ControlSlider::create(nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(logged("three sprites"));
}

} // namespace
