/*
 * Plays finger gestures on a button laid out at half scale and checks which release event fires,
 * how the button zooms while held and whether the touch reaches a node behind it. The fixture's
 * callbacks and the catcher only count, and each test compares those counters after the gesture.
 * Zooming runs as an action over time, so the scale is read after the driver has advanced a tenth
 * of a second.
 */
#include "Core/Widget/KWControlButton.h"

#include "WidgetStage.h"
#include "engine/input/EventDispatcher.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <string>

using engine::Control;
using engine::Size;
using engine::Vec2;

namespace {

// Differs from 1 on purpose of the zoom checks: a zoom to a fixed 1.1 would then be told apart
// from the relative 0.5 * 1.1 = 0.55.
constexpr float kLayoutScale = 0.5f;
const Vec2 kMiddle(480.0f, 320.0f);

// A 200 x 80 button laid out at half scale (100 x 40 on the screen) in the middle of the screen,
// above a node that claims every touch reaching it.
class KWControlButtonTest : public widgettest::WidgetStage {
protected:
    void SetUp() override
    {
        // Has to run first, because the scene and driver used below come from the base fixture.
        WidgetStage::SetUp();
        testsupport::addTouchCatcher(scene, -1, &belowBegan);
        button = KWControlButton::create();
        button->setPreferredSize(Size(200.0f, 80.0f));
        // Set before the button joins the scene, since the scale it has on entering becomes the
        // base of its zoom.
        button->setScale(kLayoutScale);
        button->setPosition(kMiddle);
        button->addTargetWithActionForControlEvents(
            nullptr, [this](engine::Ref*, Control::EventType) { ++upInside; }, Control::EventType::TOUCH_UP_INSIDE);
        button->addTargetWithActionForControlEvents(
            nullptr, [this](engine::Ref*, Control::EventType) { ++upOutside; }, Control::EventType::TOUCH_UP_OUTSIDE);
        scene->addChild(button);
        driver.stepFrames(1);
    }

    KWControlButton* button = nullptr;
    int upInside = 0;
    int upOutside = 0;
    int belowBegan = 0;
};

// upInside and upOutside are the expected event counts; both at 0 mean that the release was
// silent.
struct PressCase {
    const char* name;
    // 0 keeps the default of 1000 points.
    float validDistance;
    bool zoom;
    // Where the finger comes up, from the middle of the button.
    Vec2 moveBy;
    int upInside;
    int upOutside;
};

class KWControlButtonPressTest : public KWControlButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(KWControlButtonPressTest, ReleaseFiresUnlessTheFingerMovedTheTapDistance)
{
    const PressCase& c = GetParam();
    if (c.validDistance > 0.0f) {
        button->setValidMoveDistanceAsTap(c.validDistance);
    }
    button->setZoomOnTouchDown(c.zoom);
    const float held = c.zoom ? kLayoutScale * 1.1f : kLayoutScale;

    fingers.began(kMiddle);
    driver.stepSeconds(0.1);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScaleX(), held);
    EXPECT_FLOAT_EQ(button->getScaleY(), held);
    // The finger travels in two moves and comes up where the second ended, so the release itself
    // adds no distance.
    fingers.moved(kMiddle + c.moveBy * 0.5f);
    fingers.moved(kMiddle + c.moveBy);
    fingers.ended(kMiddle + c.moveBy);
    driver.stepSeconds(0.1);

    EXPECT_EQ(upInside, c.upInside);
    EXPECT_EQ(upOutside, c.upOutside);
    // The pressed look and the zoom must be undone after a silent release too, or the button would
    // stay enlarged.
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FALSE(button->isPushed());
    EXPECT_FLOAT_EQ(button->getScaleX(), kLayoutScale);
    EXPECT_FLOAT_EQ(button->getScaleY(), kLayoutScale);
}

// The limit is inclusive: a move of exactly 20 is silent, while (10, 10), about 14.1 long, still
// fires. Half the button's width on the screen is 50, so a 40-point drag ends inside and a
// 300-point drag ends outside.
INSTANTIATE_TEST_SUITE_P(
    Gestures, KWControlButtonPressTest,
    ::testing::Values(PressCase{"TapFires", 0.0f, true, Vec2(0.0f, 0.0f), 1, 0},
                      PressCase{"DefaultDistanceLetsALongDragInsideFire", 0.0f, true, Vec2(40.0f, 0.0f), 1, 0},
                      PressCase{"DefaultDistanceLetsADragOutsideFire", 0.0f, true, Vec2(300.0f, 0.0f), 0, 1},
                      PressCase{"ShortMoveFires", 20.0f, true, Vec2(10.0f, 10.0f), 1, 0},
                      PressCase{"MoveOfTheDistanceIsSilent", 20.0f, true, Vec2(0.0f, -20.0f), 0, 0},
                      PressCase{"LongerMoveInsideIsSilent", 20.0f, true, Vec2(30.0f, 0.0f), 0, 0},
                      PressCase{"DragAwayIsSilent", 20.0f, true, Vec2(300.0f, 0.0f), 0, 0},
                      PressCase{"WithoutZoomTheScaleStays", 20.0f, false, Vec2(30.0f, 0.0f), 0, 0}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(KWControlButtonTest, ZoomIsRelativeToTheScaleAtEntering)
{
    EXPECT_EQ(button->getOriginalScale(), Vec2(kLayoutScale, kLayoutScale));
    button->setOriginalScale(2.0f, 3.0f);
    fingers.began(kMiddle);
    // The tag does not fit a positive 32-bit int, hence the cast from an unsigned literal.
    EXPECT_NE(button->getActionByTag(static_cast<int>(0xCCCB0001u)), nullptr);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    driver.stepSeconds(0.1);
    // Each axis grows by a tenth of its own base: 2 * 1.1 = 2.2 and 3 * 1.1 = 3.3.
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 3.3f);
    fingers.ended(kMiddle);
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 3.0f);
}

TEST_F(KWControlButtonTest, ASelectedButtonDoesNotZoom)
{
    button->setSelected(true);
    fingers.began(kMiddle);
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), kLayoutScale);
    // No action may even be started, as one could still change the scale later.
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(KWControlButtonTest, SwallowingSwitchesWithOneListenerAtATime)
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const std::size_t listeners = dispatcher->getListenerCount();
    fingers.tap(kMiddle);
    EXPECT_EQ(belowBegan, 0);

    button->setSwallowsTouches(false);
    fingers.tap(kMiddle);
    EXPECT_EQ(belowBegan, 1);

    button->setSwallowsTouches(true);
    // The repeated call must not register another listener, which the count at the end would
    // reveal.
    button->setSwallowsTouches(true);
    fingers.tap(kMiddle);
    EXPECT_EQ(belowBegan, 1);
    // All three taps fired, so swallowing affects only the node behind and not the button's own
    // event.
    EXPECT_EQ(upInside, 3);
    EXPECT_EQ(dispatcher->getListenerCount(), listeners);
}

TEST_F(KWControlButtonTest, MovedDistanceOfNoTouchIsFalse)
{
    // No distance is below a limit of zero, so false here can only come from the missing touch.
    EXPECT_FALSE(button->isMovedDistance(nullptr, 0.0f));
}

} // namespace
