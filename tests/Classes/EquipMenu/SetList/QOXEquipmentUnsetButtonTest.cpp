/*
 * Plays touches and clock steps against a square button and checks the taps and long taps it
 * reports, its swelling under a finger and its selected look. The button hangs under a holder
 * node, which lets a test hide the parent or add a second button at the same spot. Touches enter
 * through fingers, time passes only as a test steps the driver, and the results arrive in the
 * event list of the fixture's view. Timings in the tests are chosen on either side of the
 * half-second limit for a long tap.
 */
#include "Classes/QOX/PackWidgetStage.h"
#include "Classes/QOX/PressGestureCases.h"

#include "EquipMenu/SetList/QOXEquipmentUnsetButton.h"
#include "EquipMenu/SetList/QOXEquipmentUnsetButtonObserver.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Events = std::vector<std::string>;

// Both callbacks write into one list, so the tests see the order of events and any surplus one,
// not just that something was called.
class View : public QOXEquipmentUnsetButtonObserver {
public:
    void tappedUnsetButton(QOXEquipmentUnsetButton* /*button*/) override { events.push_back("tap"); }
    void longTappedUnsetButton(QOXEquipmentUnsetButton* /*button*/) override { events.push_back("long"); }
    Events events;
};

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string pictureOf(const engine::Sprite* sprite)
{
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "";
}

// The button's centre on screen; its 110 x 110 square spans 345..455 by 245..355.
const Vec2 kCentre(400.0f, 300.0f);

class QOXEquipmentUnsetButtonTest : public PackWidgetStage {
protected:
    // The base class must set up the scene before the holder can join it. The observer is in place
    // from the start, so a test that wants silence has to remove it.
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        holder = engine::Node::create();
        scene->addChild(holder);
        button = QOXEquipmentUnsetButton::create();
        ASSERT_NE(button, nullptr);
        button->setPosition(kCentre);
        button->setObserver(&view);
        holder->addChild(button);
        driver.stepFrames(1);
    }
    // Looks for a running action with the wobble's tag, so it turns false once the wobble is
    // stopped.
    bool wobbles() const
    {
        return button->getActionByTag(QOXEquipmentUnsetButton::kActionTagWobble) != nullptr;
    }

    engine::Node* holder = nullptr;
    QOXEquipmentUnsetButton* button = nullptr;
    View view;
};

TEST_F(QOXEquipmentUnsetButtonTest, ANewButtonIsAnUnselected110PointSquareWithItsTwoPictures)
{
    EXPECT_EQ(button->getStatus(), QOXEquipmentUnsetButton::UNSELECTED);
    EXPECT_EQ(button->getContentSize(), engine::Size(110, 110));
    // The centred anchor, together with the flag below, makes the button's position the middle of
    // its square: 400 - 55 = 345 to 400 + 55 = 455 across.
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(button->isIgnoreAnchorPointForPosition());
    ASSERT_NE(button->getIconBG(), nullptr);
    ASSERT_NE(button->getIcon(), nullptr);
    EXPECT_TRUE(endsWith(pictureOf(button->getIconBG()), "phtml/img/qox/common/eq_icon_yellow.png"));
    EXPECT_TRUE(endsWith(pictureOf(button->getIcon()), "phtml/sp/image/com/unset.png"));
    EXPECT_EQ(button->getIconBG()->getTag(), 100);
    // The icon's order of 101 puts it in front of this background, which therefore appears as a
    // frame around it.
    EXPECT_EQ(button->getIconBG()->getLocalZOrder(), 100);
    EXPECT_EQ(button->getIcon()->getTag(), 101);
    EXPECT_EQ(button->getIcon()->getLocalZOrder(), 101);
    EXPECT_EQ(button->getIconBG()->getPosition(), Vec2(55, 55));
    EXPECT_EQ(button->getIcon()->getPosition(), Vec2(55, 55));
    EXPECT_FALSE(button->getIconBG()->isVisible());
    EXPECT_FALSE(wobbles());
    ASSERT_NE(button->getTouchUtils(), nullptr);
    EXPECT_DOUBLE_EQ(button->getTouchUtils()->getLongTouchSeconds(), 0.5);
    EXPECT_FLOAT_EQ(button->getTouchUtils()->getValidMoveDistanceAsTap(), 40.0f);
    EXPECT_EQ(button->getOriginalScale(), Vec2(1, 1));
}

TEST_F(QOXEquipmentUnsetButtonTest, TouchesBecomeTapsAndLongTaps)
{
    // The two words must match what View records. The lambda reads the selection flag at the
    // moment it is called, whereas a plain bool would keep the value it had here.
    presstest::expectGestures(fingers, driver, kCentre, view.events, "tap", "long",
                              [this] { return button->getSelectionFlag(); });
}

TEST_F(QOXEquipmentUnsetButtonTest, TheLongTapComesAtHalfASecondWhileTheFingerIsStillDown)
{
    fingers.began(kCentre);
    // 0.45 s is still short of the 0.5 s limit; the next step brings the total to 0.55 s and
    // passes it.
    driver.stepSeconds(0.45);
    EXPECT_TRUE(view.events.empty());
    driver.stepSeconds(0.1);
    EXPECT_EQ(view.events, (Events{"long"}));
    EXPECT_TRUE(button->getSelectionFlag());
    fingers.ended(kCentre);
    // Lifting the finger after a long tap must not add a tap.
    EXPECT_EQ(view.events, (Events{"long"}));
}

TEST_F(QOXEquipmentUnsetButtonTest, APressSwellsTheButtonAndLeavingItShrinksItBack)
{
    // The swelling is relative to this original scale: 0.5 * 1.1 = 0.55. At a scale of 1, a fixed
    // target of 1.1 would look the same.
    button->setOriginalScale(Vec2(0.5f, 0.5f));
    button->setScale(0.5f);
    fingers.began(kCentre);
    driver.stepFrames(3);
    EXPECT_TRUE(button->getSelectionFlag());
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.55f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.55f);

    // 60 points up is out of the button: the press is cancelled.
    fingers.moved(Vec2(400, 360));
    driver.stepFrames(3);
    EXPECT_FALSE(button->getSelectionFlag());
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
    fingers.ended(Vec2(400, 360));
    // Longer than the 0.5 s limit, so a long-tap timer that survived the cancelled press would
    // fire here.
    driver.stepSeconds(0.6);
    EXPECT_TRUE(view.events.empty());
}

TEST_F(QOXEquipmentUnsetButtonTest, TheSelectedStatusShowsTheFrameAndWobblesTheUnselectedStopsAtZero)
{
    button->updateByStatus(QOXEquipmentUnsetButton::SELECTED);
    EXPECT_EQ(button->getStatus(), 1);
    EXPECT_TRUE(button->getIconBG()->isVisible());
    EXPECT_TRUE(wobbles());

    // Probed over two cycles of 0.24 s: it swings two degrees either way.
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        driver.stepFrames(1);
        highest = std::max(highest, button->getRotation());
        lowest = std::min(lowest, button->getRotation());
    }
    // The rotation is sampled once per frame and the peak may fall between two frames, so the
    // highest reading may be as low as 1.65. Upwards only rounding is allowed, which the two
    // checks below enforce.
    EXPECT_NEAR(highest, 2.0f, 0.35f);
    EXPECT_NEAR(lowest, -2.0f, 0.35f);
    EXPECT_LE(highest, 2.0f + 1e-4f);
    EXPECT_GE(lowest, -2.0f - 1e-4f);

    // Stopped in mid-swing, it stands straight and stays so.
    driver.stepFrames(2);
    button->updateByStatus(QOXEquipmentUnsetButton::UNSELECTED);
    EXPECT_FALSE(button->getIconBG()->isVisible());
    EXPECT_FALSE(wobbles());
    EXPECT_FLOAT_EQ(button->getRotation(), 0.0f);
    // Longer than one cycle of 0.24 s, so a swing still running would have turned the button by
    // now.
    driver.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(button->getRotation(), 0.0f);

    // Selecting again runs one wobble, not two.
    button->updateByStatus(QOXEquipmentUnsetButton::SELECTED);
    // Refreshes a button that is already selected, the case in which a second wobble could be
    // added.
    button->update();
    driver.stepFrames(1);
    EXPECT_LE(std::fabs(button->getRotation()), 2.0f + 1e-4f);
    // The angle alone might miss two wobbles that cancel out; the number of running actions does
    // not.
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
}

TEST_F(QOXEquipmentUnsetButtonTest, AnInvisibleParentOrADisabledListenerMakesTheButtonIgnoreTouches)
{
    // Only the parent is hidden and the button's own visible flag is untouched, so the button has
    // to take its ancestors into account.
    holder->setVisible(false);
    fingers.tap(kCentre);
    fingers.longPress(kCentre, 0.6);
    EXPECT_TRUE(view.events.empty());
    EXPECT_FALSE(button->getSelectionFlag());

    holder->setVisible(true);
    // The parent is visible again, so the disabled listener alone must account for the silence.
    button->setTouchListenerEnabled(false);
    fingers.tap(kCentre);
    EXPECT_TRUE(view.events.empty());

    button->setTouchListenerEnabled(true);
    fingers.tap(kCentre);
    // One tap only: the touches ignored before are not kept and delivered later.
    EXPECT_EQ(view.events, (Events{"tap"}));
}

TEST_F(QOXEquipmentUnsetButtonTest, WithoutAnObserverTouchesAreTakenButNobodyHears)
{
    button->setObserver(nullptr);
    fingers.tap(kCentre);
    fingers.longPress(kCentre, 0.6);
    // The press must run its full course without an observer too, leaving no selection behind that
    // would disturb the next tap.
    EXPECT_FALSE(button->getSelectionFlag());
    button->setObserver(&view);
    fingers.tap(kCentre);
    EXPECT_EQ(view.events, (Events{"tap"}));
}

TEST_F(QOXEquipmentUnsetButtonTest, ASwallowingButtonKeepsItsTouchesFromTheNodesBelow)
{
    QOXEquipmentUnsetButton* below = QOXEquipmentUnsetButton::create();
    ASSERT_NE(below, nullptr);
    View under;
    below->setObserver(&under);
    below->setPosition(kCentre);
    // The order of -1 places this button beneath the first one on the same square, so one touch
    // hits both.
    holder->addChild(below, -1);
    driver.stepFrames(1);

    fingers.tap(kCentre);
    // Swallowing is off unless switched on, so both buttons hear the same tap.
    EXPECT_EQ(under.events, (Events{"tap"}));
    EXPECT_EQ(view.events, (Events{"tap"}));

    button->setSwallowTouch(true);
    EXPECT_TRUE(button->getSwallowTouch());
    fingers.tap(kCentre);
    // The lower button's list still holds the one earlier tap while the upper one gains its
    // second.
    EXPECT_EQ(under.events, (Events{"tap"}));
    EXPECT_EQ(view.events, (Events{"tap", "tap"}));
}

} // namespace
