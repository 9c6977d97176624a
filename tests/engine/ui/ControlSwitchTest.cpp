/*
 * Checks a switch whose state can be set by code, by a tap or by dragging its thumb, and whose
 * pictures and labels move along with that thumb. The fixture draws the part pictures, builds the
 * switch from them and records its state on each VALUE_CHANGED event. Touches change the state
 * when the finger lifts, while the thumb slides to its end over the following frames, so tests
 * call settle() before they check its resting place. Positions from getSliderPosition are in the
 * switch's own space, 350 less than the screen x the touches use.
 */
#include "UiFixture.h"

#include "engine/ui/ControlSwitch.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

using engine::ControlSwitch;
using engine::Label;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;
using EventType = engine::Control::EventType;

namespace {

// A 100 x 40 switch with its middle at (400, 300) and a 40-wide thumb: the thumb's middle runs from
// x = 20 (off) to x = 80 (on) of the switch, x = 370 to 430 on screen; the switch's middle is 50.
class ControlSwitchTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        ui::UiTest::SetUp();
        // The pictures must exist before makeSwitch loads them, and their sizes give the geometry
        // that the tests count on.
        writePng("switch_mask.png", 100, 40);
        writePng("switch_on.png", 100, 40);
        writePng("switch_off.png", 100, 40);
        writePng("switch_thumb.png", 40, 40);
        control = makeSwitch();
        ASSERT_NE(control, nullptr);
        control->setPosition(400.0f, 300.0f);
        control->addTargetWithActionForControlEvents(
            nullptr, [this](Ref*, EventType) { states.push_back(control->isOn()); }, EventType::VALUE_CHANGED);
        scene->addChild(control);
    }

    // Builds new sprites and labels on each call, because ControlSwitch::create refuses parts that
    // already have a parent. The pictures written in SetUp must be there first.
    static ControlSwitch* makeSwitch()
    {
        return ControlSwitch::create(Sprite::create("switch_mask.png"), Sprite::create("switch_on.png"),
                                     Sprite::create("switch_off.png"), Sprite::create("switch_thumb.png"),
                                     Label::createWithSystemFont("On", "Helvetica-Bold", 16),
                                     Label::createWithSystemFont("Off", "Helvetica-Bold", 16));
    }

    // Lets a slide started by a finger finish (it takes 0.2 s).
    void settle() { driver.stepFrames(20); }

    ControlSwitch* control = nullptr;
    // The state seen at each VALUE_CHANGED event, oldest first.
    std::vector<bool> states;
};

TEST_F(ControlSwitchTest, TheStripAndLabelsFollowTheThumb)
{
    EXPECT_FALSE(control->isOn());
    EXPECT_FLOAT_EQ(control->getContentSize().width, 100.0f) << "the mask gives the size";
    EXPECT_EQ(control->getClipper()->getStencil(), control->getMaskSprite());

    // The labels keep a fixed distance of 50 from the thumb's middle: with the thumb at 80 the on
    // label is at 80 - 50 = 30 and the off label at 80 + 50 = 130; with it at 20 they are at -30
    // and 70.
    struct Case {
        bool on;
        float thumb;
        float onLabel;
        float offLabel;
    };
    // Each label is centred on its own part of the switch when its state shows: the on part is
    // 0..60 when on, the off part 40..100 when off.
    for (const Case& c : {Case{true, 80.0f, 30.0f, 130.0f}, Case{false, 20.0f, -30.0f, 70.0f}}) {
        control->setOn(c.on);
        EXPECT_FLOAT_EQ(control->getSliderPosition(), c.thumb) << c.on;
        EXPECT_FLOAT_EQ(control->getThumbSprite()->getPositionX(), c.thumb) << c.on;
        EXPECT_FLOAT_EQ(control->getOnSprite()->getPositionX(), c.thumb) << "the on picture ends at the thumb";
        EXPECT_FLOAT_EQ(control->getOnSprite()->getAnchorPoint().x, 1.0f);
        EXPECT_FLOAT_EQ(control->getOffSprite()->getPositionX(), c.thumb) << "the off picture starts there";
        EXPECT_FLOAT_EQ(control->getOffSprite()->getAnchorPoint().x, 0.0f);
        EXPECT_FLOAT_EQ(control->getOnLabel()->getPositionX(), c.onLabel) << c.on;
        EXPECT_FLOAT_EQ(control->getOffLabel()->getPositionX(), c.offLabel) << c.on;
    }
    // The loop's last case leaves the switch off, hence on=0 and 20 in the dump.
    EXPECT_NE(control->getDumpExtra().find(" on=0 slider=20"), std::string::npos) << control->getDumpExtra();
}

TEST_F(ControlSwitchTest, ValueChangedIsSentOnlyWhenTheStateChanges)
{
    control->setOn(true);
    control->setOn(true);
    control->setOn(true, true);
    control->setOn(false, true);
    control->setOn(false);
    // Of the five calls just the first and the fourth change the state. The animated one reports
    // at once: no frame has run here, so the event does not wait for the slide.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(ControlSwitchTest, ATapTogglesAndTheThumbSlides)
{
    // The finger lands on the switch but beside the thumb, which covers 350 to 390 on screen while
    // off; a tap anywhere on the switch toggles it.
    touches.began(Vec2(400.0f, 300.0f));
    EXPECT_TRUE(control->isHighlighted());
    EXPECT_EQ(control->getThumbSprite()->getColor(), engine::Color3B::GRAY) << "the pressed thumb is grey";
    EXPECT_TRUE(states.empty()) << "nothing changes until the finger lifts";
    touches.ended(Vec2(400.0f, 300.0f));
    EXPECT_TRUE(control->isOn());
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_EQ(control->getThumbSprite()->getColor(), engine::Color3B::WHITE);
    // After a single frame the thumb must be strictly between its ends, which shows that it slides
    // and does not jump.
    driver.stepFrames(1);
    EXPECT_GT(control->getSliderPosition(), 20.0f);
    EXPECT_LT(control->getSliderPosition(), 80.0f) << "the thumb is on its way";
    settle();
    EXPECT_FLOAT_EQ(control->getSliderPosition(), 80.0f);

    // A finger that trembles no more than the drag threshold still taps.
    touches.began(Vec2(430.0f, 300.0f));
    // The finger moves by 6 and 5, about 7.8 in all. Taken as a drag, this would leave the thumb
    // at 424, still right of the middle, and the switch would stay on; so ending off proves that
    // it was a tap.
    touches.moved(Vec2(424.0f, 305.0f));
    touches.ended(Vec2(424.0f, 305.0f));
    settle();
    EXPECT_FALSE(control->isOn());
    EXPECT_FLOAT_EQ(control->getSliderPosition(), 20.0f);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(ControlSwitchTest, ADragSetsTheSideTheThumbEndsOn)
{
    struct Case {
        const char* name;
        bool startOn;
        float from;
        float to;
        bool endsOn;
    };
    // The finger keeps its distance from the thumb's middle: grabbing at 360 (10 left of the off
    // thumb's 370) and lifting at 410 leaves the thumb at 420, past the middle (400).
    const std::vector<Case> cases = {
        {"off, past the middle", false, 360.0f, 410.0f, true},
        {"off, short of the middle", false, 370.0f, 395.0f, false},
        {"off, exactly to the middle", false, 370.0f, 400.0f, false},
        {"on, exactly to the middle", true, 430.0f, 400.0f, true},
        {"on, far beyond the left edge", true, 440.0f, 100.0f, false},
        {"on, back and forth", true, 430.0f, 430.0f, true},
    };
    for (const Case& c : cases) {
        // All cases share one switch, so each sets its own start state. That call may send an
        // event itself, which is why the record is cleared after it.
        control->setOn(c.startOn);
        states.clear();
        touches.began(Vec2(c.from, 300.0f));
        // This detour of 20 to the left makes the touch a drag even where the finger ends at its
        // starting point, as in "back and forth"; without it that case would be a tap and would
        // toggle the switch.
        touches.moved(Vec2(c.from - 20.0f, 300.0f));
        // y = 340 is below or above the switch's 280 to 320, yet the drag goes on, since only the
        // horizontal position moves the thumb.
        touches.moved(Vec2(c.to, 340.0f));
        EXPECT_TRUE(control->hasMoved()) << c.name;
        touches.ended(Vec2(c.to, 340.0f));
        settle();
        // A thumb left exactly on the middle keeps the state it started with: off stays off and on
        // stays on.
        EXPECT_EQ(control->isOn(), c.endsOn) << c.name;
        EXPECT_FLOAT_EQ(control->getSliderPosition(), c.endsOn ? 80.0f : 20.0f) << c.name;
        // A drag that ends in its starting state must send no event; any other sends exactly one.
        EXPECT_EQ(states, c.endsOn == c.startOn ? std::vector<bool>{} : std::vector<bool>{c.endsOn}) << c.name;
    }
}

TEST_F(ControlSwitchTest, TheThumbFollowsTheFingerWithinItsRange)
{
    touches.began(Vec2(370.0f, 300.0f));
    touches.moved(Vec2(395.0f, 300.0f));
    // Grabbed at its middle, the thumb goes where the finger goes: 395 - 350 = 45.
    EXPECT_FLOAT_EQ(control->getSliderPosition(), 45.0f);
    touches.moved(Vec2(600.0f, 300.0f));
    EXPECT_FLOAT_EQ(control->getSliderPosition(), 80.0f) << "clamped at the on end";
    EXPECT_FLOAT_EQ(control->getOffLabel()->getPositionX(), 130.0f);
    // The thumb is at the on end by now, so a lift here would turn the switch on; cancelling must
    // restore the state from before the touch.
    touches.cancelled(Vec2(600.0f, 300.0f));
    settle();
    EXPECT_FALSE(control->isOn()) << "a cancelled touch changes nothing";
    EXPECT_FLOAT_EQ(control->getSliderPosition(), 20.0f) << "and the thumb goes back";
    EXPECT_TRUE(states.empty());
}

TEST_F(ControlSwitchTest, TouchesItDoesNotTake)
{
    // Counts the touches that the switch lets through to a listener behind it.
    int below = 0;
    addTouchCounter(&below);
    touches.tap(Vec2(400.0f, 330.0f));
    EXPECT_EQ(below, 1) << "a touch beside the switch passes";

    control->setEnabled(false);
    EXPECT_EQ(control->getOpacity(), 128) << "a disabled switch is dimmed";
    touches.tap(Vec2(400.0f, 300.0f));
    // Enabled again before it is hidden, so that invisibility alone explains why the third tap
    // passes.
    control->setEnabled(true);
    control->setVisible(false);
    touches.tap(Vec2(400.0f, 300.0f));
    // One touch beside the switch, one while it was disabled and one while it was hidden.
    EXPECT_EQ(below, 3);
    EXPECT_FALSE(control->isOn());
    EXPECT_TRUE(states.empty());
}

TEST_F(ControlSwitchTest, InAScrollViewOnlyItsShownPartTakesTouches)
{
    // A 200 x 100 window at (100, 100) on a 200 x 300 list; the switch's middle is at (100, 50) of
    // the list, so at (200, 150) on screen until the list moves up by 100.
    engine::Node* list = engine::Node::create();
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(200.0f, 100.0f), list);
    ASSERT_NE(view, nullptr);
    view->setContentSize(engine::Size(200.0f, 300.0f));
    view->setPosition(100.0f, 100.0f);
    ControlSwitch* inList = makeSwitch();
    ASSERT_NE(inList, nullptr);
    inList->setPosition(100.0f, 50.0f);
    list->addChild(inList);
    scene->addChild(view);
    int below = 0;
    addTouchCounter(&below);

    // Moves the switch's middle to y = 100 + 50 + 100 = 250 on screen, above the window, which
    // ends at 200. The tap hits the switch's own area, so clipping is the one thing that keeps it
    // out.
    view->setContentOffset(Vec2(0.0f, 100.0f));
    touches.tap(Vec2(200.0f, 250.0f));
    EXPECT_FALSE(inList->isOn()) << "clipped away, it takes no touch";
    EXPECT_EQ(below, 1);

    view->setContentOffset(Vec2::ZERO);
    touches.tap(Vec2(200.0f, 150.0f));
    EXPECT_TRUE(inList->isOn());
}

TEST_F(ControlSwitchTest, DisablingItUnderTheFingerEndsTheTouch)
{
    touches.began(Vec2(370.0f, 300.0f));
    touches.moved(Vec2(420.0f, 300.0f));
    // The thumb is at 420, past the middle, so the lift would have turned the switch on; disabling
    // ends the touch first and sends the thumb back.
    control->setEnabled(false);
    touches.ended(Vec2(420.0f, 300.0f));
    settle();
    EXPECT_FALSE(control->isOn());
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_FLOAT_EQ(control->getSliderPosition(), 20.0f);
}

TEST_F(ControlSwitchTest, MissingOrTakenPartsGiveNoSwitch)
{
    EXPECT_EQ(ControlSwitch::create(Sprite::create("switch_mask.png"), Sprite::create("missing.png"),
                                    Sprite::create("switch_off.png"), Sprite::create("switch_thumb.png")),
              nullptr);
    EXPECT_TRUE(logged("a mask, an on, an off and a thumb"));

    Label* taken = Label::createWithSystemFont("On", "Helvetica-Bold", 16);
    // Gives the label a parent, which is what makes the otherwise complete set of parts
    // unacceptable.
    scene->addChild(taken);
    EXPECT_EQ(ControlSwitch::create(Sprite::create("switch_mask.png"), Sprite::create("switch_on.png"),
                                    Sprite::create("switch_off.png"), Sprite::create("switch_thumb.png"), taken),
              nullptr);
    EXPECT_TRUE(logged("must not have a parent"));

    ControlSwitch* bare = ControlSwitch::create(Sprite::create("switch_mask.png"), Sprite::create("switch_on.png"),
                                                Sprite::create("switch_off.png"), Sprite::create("switch_thumb.png"));
    ASSERT_NE(bare, nullptr) << "labels are optional";
    bare->setOn(true);
    EXPECT_TRUE(bare->isOn());
}

} // namespace
