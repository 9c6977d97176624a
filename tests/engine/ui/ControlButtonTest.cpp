/*
 * Drives a button with simulated touches and compares the names of the events it sends, in order,
 * with the expected list. The fixture puts one button in the scene and a touch counter behind it,
 * so a test sees both what the button heard and what it let through. Tests of titles, fonts,
 * backgrounds and sizes build their own buttons and change their state through setters, without
 * touches. The last test sets three buttons edge to edge and checks that a tap reaches just one of
 * them.
 */
#include "UiFixture.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color3B;
using engine::Control;
using engine::ControlButton;
using engine::Ref;
using engine::Size;
using engine::Vec2;
using EventType = engine::Control::EventType;
using State = engine::Control::State;

namespace {

// Expects a single event. The values are flags that can be joined with |, and a joined value
// matches no case and gives "?".
const char* nameOf(EventType event)
{
    switch (event) {
    case EventType::TOUCH_DOWN:
        return "down";
    case EventType::DRAG_INSIDE:
        return "dragInside";
    case EventType::DRAG_OUTSIDE:
        return "dragOutside";
    case EventType::DRAG_ENTER:
        return "enter";
    case EventType::DRAG_EXIT:
        return "exit";
    case EventType::TOUCH_UP_INSIDE:
        return "upInside";
    case EventType::TOUCH_UP_OUTSIDE:
        return "upOutside";
    case EventType::TOUCH_CANCEL:
        return "cancel";
    case EventType::VALUE_CHANGED:
        return "changed";
    }
    return "?";
}

// Leaves out VALUE_CHANGED, which nameOf() knows but no touch test here subscribes to.
constexpr EventType kAllTouchEvents = EventType::TOUCH_DOWN | EventType::DRAG_INSIDE | EventType::DRAG_OUTSIDE |
                                      EventType::DRAG_ENTER | EventType::DRAG_EXIT | EventType::TOUCH_UP_INSIDE |
                                      EventType::TOUCH_UP_OUTSIDE | EventType::TOUCH_CANCEL;

// A 100 x 40 button on the "button.png" background, its middle at (300, 200); every event it sends
// is written down.
class ControlButtonTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        // Has to run first: the scene and the touch counter used below come from the base fixture.
        ui::UiTest::SetUp();
        button = ControlButton::create(engine::Scale9Sprite::create("button.png"));
        ASSERT_NE(button, nullptr);
        button->setPosition(300.0f, 200.0f);
        // The handler has no target object, so a test that removes it passes nullptr as the
        // target.
        button->addTargetWithActionForControlEvents(
            nullptr,
            [this](Ref* sender, EventType event) {
                EXPECT_EQ(sender, button);
                events.push_back(nameOf(event));
            },
            kAllTouchEvents);
        scene->addChild(button);
        addTouchCounter(&below);
    }

    // The button covers 250 to 350 across and 180 to 220 up, so the first two points lie on it and
    // the third is well above it.
    static constexpr Vec2 kInside{300.0f, 200.0f};
    static constexpr Vec2 kInside2{320.0f, 205.0f};
    static constexpr Vec2 kOutside{300.0f, 400.0f};

    // A plain pointer that the fixture never releases; the button lives in the scene.
    ControlButton* button = nullptr;
    std::vector<std::string> events;
    // Counts the taps that got past the button.
    int below = 0;
};

TEST_F(ControlButtonTest, PressDragAndReleaseSendTheirEvents)
{
    // Each touch call sends exactly one event. The move that crosses the edge sends only "exit" or
    // "enter"; "dragOutside" needs a further move while already outside, hence the extra step of
    // 10 points.
    touches.began(kInside);
    EXPECT_TRUE(button->isPushed());
    EXPECT_TRUE(button->isHighlighted());
    touches.moved(kInside2);
    touches.moved(kOutside);
    EXPECT_FALSE(button->isHighlighted());
    touches.moved(kOutside + Vec2(0.0f, 10.0f));
    touches.moved(kInside);
    EXPECT_TRUE(button->isHighlighted());
    touches.ended(kInside);
    EXPECT_FALSE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "dragInside", "exit", "dragOutside", "enter", "upInside"}));

    events.clear();
    // Ends outside with no move in between, so "upOutside" comes without an "exit" before it.
    touches.began(kInside);
    touches.ended(kOutside);
    touches.began(kInside);
    touches.cancelled(kInside);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upOutside", "down", "cancel"}));
    EXPECT_EQ(below, 0) << "the button swallows the touches it takes";

    // A touch that begins outside is never the button's: the list keeps its 4 entries and the
    // counter behind gets the tap.
    touches.tap(kOutside);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(below, 1);
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsTakeNoTouch)
{
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), State::DISABLED);
    touches.tap(kInside);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below, 1);

    // Enabled again before it is hidden, so that only the visibility can be what stops the second
    // tap.
    button->setEnabled(true);
    button->setVisible(false);
    touches.tap(kInside);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below, 2);
}

TEST_F(ControlButtonTest, ZoomsWhileHighlighted)
{
    // The zoom is an action that runs over time, so the clock must advance before the scale is
    // read, both on press and on release.
    touches.began(kInside);
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), ControlButton::DEFAULT_SCALE_RATIO);
    touches.ended(kInside);
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    button->setZoomOnTouchDown(false);
    touches.began(kInside);
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // With the zoom off no action is started at all, which a scale of 1 alone would not prove.
    EXPECT_EQ(button->getActionByTag(ControlButton::ZOOM_ACTION_TAG), nullptr);
    touches.ended(kInside);
}

TEST_F(ControlButtonTest, ItsListenerCanBeRegisteredAgainWithAnotherSwallowing)
{
    // Registering again replaces the earlier listener: one tap still gives one "down" and one
    // "upInside", not two of each.
    button->registerTouchListener(false);
    touches.tap(kInside);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(below, 1) << "without swallowing the layer below hears the tap too";

    button->setTouchEnabled(false);
    touches.tap(kInside);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(below, 2);

    // After the listener is taken away through the dispatcher, registering brings touch back
    // without a call to setTouchEnabled(true). The new listener swallows, so the counter stays at
    // 2.
    button->getEventDispatcher()->removeEventListenersForTarget(button);
    button->registerTouchListener(true);
    touches.tap(kInside);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(below, 2);
}

// A handler target with two methods that keep separate lists, so a test can tell which of them was
// removed.
class Owner : public Ref {
public:
    void onPress(Ref*, EventType event) { heard.push_back(nameOf(event)); }
    void onOther(Ref*, EventType event) { other.push_back(nameOf(event)); }
    std::vector<std::string> heard;
    std::vector<std::string> other;
};

TEST_F(ControlButtonTest, MemberHandlersCanBeRemovedByTargetAndAction)
{
    Owner owner;
    button->addTargetWithActionForControlEvents(&owner, ENGINE_CONTROL_SELECTOR(Owner::onPress),
                                                EventType::TOUCH_UP_INSIDE);
    button->addTargetWithActionForControlEvents(&owner, ENGINE_CONTROL_SELECTOR(Owner::onOther),
                                                EventType::TOUCH_UP_INSIDE | EventType::TOUCH_DOWN);
    // The fixture's own handler, onPress and onOther.
    EXPECT_EQ(button->getHandlerCount(EventType::TOUCH_UP_INSIDE), 3u);
    touches.tap(kInside);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"upInside"}));
    EXPECT_EQ(owner.other, (std::vector<std::string>{"down", "upInside"}));

    // Only the pair of owner and onPress goes. The next tap leaves heard at 1 entry, while other
    // grows from 2 to 4.
    button->removeTargetWithActionForControlEvents(&owner, ENGINE_CONTROL_SELECTOR(Owner::onPress),
                                                   EventType::TOUCH_UP_INSIDE);
    touches.tap(kInside);
    EXPECT_EQ(owner.heard.size(), 1u);
    EXPECT_EQ(owner.other.size(), 4u);

    // A null action matches every action of the target. This also leaves no handler pointing at
    // owner, a local, when the test ends.
    button->removeTargetWithActionForControlEvents(&owner, nullptr, kAllTouchEvents);
    // Takes the fixture's handler off TOUCH_DOWN alone; it still hears the release, so the last
    // tap adds "upInside" but no "down".
    button->removeTargetWithActionForControlEvents(nullptr, nullptr, EventType::TOUCH_DOWN);
    touches.tap(kInside);
    EXPECT_EQ(owner.other.size(), 4u);
    EXPECT_EQ(events.back(), "upInside");
    EXPECT_EQ(button->getHandlerCount(EventType::TOUCH_DOWN), 0u);
}

TEST_F(ControlButtonTest, HandlersMayRemoveTheButton)
{
    // The button leaves the scene while it is still sending the event. The fixture's handler must
    // get its "upInside" all the same, and the second tap finds no button and falls through to the
    // counter. The checks after the taps don't touch the button, which may be gone by then.
    button->addTargetWithActionForControlEvents(
        nullptr, [this](Ref*, EventType) { button->removeFromParent(); }, EventType::TOUCH_UP_INSIDE);
    touches.tap(kInside);
    touches.tap(kInside);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(below, 1);
}

TEST_F(ControlButtonTest, TitlesColoursAndBackgroundsFollowTheState)
{
    ControlButton* titled = ControlButton::create("CLOSE", "Helvetica-Bold", 24.0f);
    ASSERT_NE(titled, nullptr);
    auto* pressed = engine::Scale9Sprite::create("button_on.png");
    auto* normal = engine::Scale9Sprite::create("button.png");
    titled->setBackgroundSpriteForState(normal, State::NORMAL);
    // One call sets the same sprite for both states; they share it as a single child.
    titled->setBackgroundSpriteForState(pressed, State::HIGH_LIGHTED | State::SELECTED);
    titled->setTitleForState("PUSHED", State::HIGH_LIGHTED);
    titled->setTitleColorForState(Color3B::RED, State::HIGH_LIGHTED);

    auto* label = dynamic_cast<engine::Label*>(titled->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "CLOSE");
    EXPECT_EQ(label->getColor(), Color3B::WHITE);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());

    titled->setHighlighted(true);
    EXPECT_EQ(label->getString(), "PUSHED");
    EXPECT_EQ(label->getColor(), Color3B::RED);
    EXPECT_EQ(titled->getBackgroundSprite(), pressed);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());

    // SELECTED was given a background but no title, so the two are looked up separately: the title
    // falls back to the normal one while the background is the pressed one.
    titled->setHighlighted(false);
    titled->setSelected(true);
    EXPECT_EQ(titled->getCurrentTitle(), "CLOSE") << "a state without a title uses the normal one";
    EXPECT_EQ(titled->getBackgroundSprite(), pressed);

    titled->setSelected(false);
    // DISABLED was given nothing of its own, so both title and background come from NORMAL.
    titled->setEnabled(false);
    EXPECT_EQ(titled->getBackgroundSprite(), normal);
    EXPECT_EQ(titled->getTitleForState(State::DISABLED), "CLOSE");
    EXPECT_EQ(titled->getChildrenCount(), 3u) << "one label and two backgrounds, however many states share them";

    // Clears both states that share the sprite; with no state left that uses it, it leaves the
    // button's children.
    titled->setBackgroundSpriteForState(nullptr, State::HIGH_LIGHTED | State::SELECTED);
    EXPECT_EQ(pressed->getParent(), nullptr);
    EXPECT_EQ(titled->getChildrenCount(), 2u);
}

TEST_F(ControlButtonTest, SizeIsThePreferredSizeOrTheTitleWithItsMargins)
{
    EXPECT_EQ(button->getContentSize(), Size(100.0f, 40.0f)) << "the background picture's size";
    // The background is stretched to the new size and put at its middle, 88 / 2 and 56 / 2.
    button->setPreferredSize(Size(88.0f, 56.0f));
    EXPECT_EQ(button->getContentSize(), Size(88.0f, 56.0f));
    EXPECT_EQ(button->getBackgroundSprite()->getPreferredSize(), Size(88.0f, 56.0f));
    EXPECT_EQ(button->getBackgroundSprite()->getPosition(), Vec2(44.0f, 28.0f));

    ControlButton* titled = ControlButton::create("A long title for a small button", "Helvetica", 20.0f);
    ASSERT_NE(titled, nullptr);
    const Size title = titled->getTitleLabel()->getContentSize();
    // Too small for the title, so the button grows to the title plus a margin on each side.
    titled->setPreferredSize(Size(50.0f, 20.0f));
    EXPECT_FLOAT_EQ(titled->getContentSize().width, title.width + 2.0f * ControlButton::DEFAULT_MARGIN_HORIZONTAL);
    EXPECT_FLOAT_EQ(titled->getContentSize().height, title.height + 2.0f * ControlButton::DEFAULT_MARGIN_VERTICAL);
    EXPECT_EQ(titled->getTitleLabel()->getPosition(),
              Vec2(titled->getContentSize().width / 2.0f, titled->getContentSize().height / 2.0f));

    // Without the adjustment the preferred size holds even though the title is larger.
    titled->setAdjustBackgroundImage(false);
    EXPECT_EQ(titled->getContentSize(), Size(50.0f, 20.0f));

    // A font size of 0 makes creation fail, and the caller gets null rather than a button without
    // a title.
    EXPECT_EQ(ControlButton::create("X", "Helvetica", 0.0f), nullptr);
}

TEST_F(ControlButtonTest, ButtonsBuiltBySettersShowTheirTitle)
{
    // Starts with no label; setting the title creates one, and the font and size set afterwards
    // apply to it. Two children at the end, one label and one background, show that no earlier
    // label was left behind.
    ControlButton* built = ControlButton::create();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getTitleLabel(), nullptr);
    built->setTitleForState("OK", State::NORMAL);
    built->setTitleTTFForState("fonts/mplus-1c-bold.ttf", State::NORMAL);
    built->setTitleTTFSizeForState(26.0f, State::NORMAL);
    // The frame is 60 x 30, so the final 120 x 60 can come only from the preferred size.
    built->setBackgroundSpriteFrameForState(
        engine::SpriteFrame::create("frame.png", engine::Rect(0.0f, 0.0f, 60.0f, 30.0f)), State::NORMAL);
    built->setPreferredSize(Size(120.0f, 60.0f));
    auto* label = dynamic_cast<engine::Label*>(built->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_TRUE(label->isTTF());
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 26.0f);
    EXPECT_EQ(built->getChildrenCount(), 2u);
    EXPECT_EQ(built->getContentSize(), Size(120.0f, 60.0f));
}

TEST_F(ControlButtonTest, TitleFontsPerState)
{
    ControlButton* titled = ControlButton::create("Go", "Helvetica", 20.0f);
    ASSERT_NE(titled, nullptr);
    // Both states get one shared label, which is why the size set below for NORMAL alone also
    // reads as 30 for HIGH_LIGHTED. The size of 20 from create() survives the change of font.
    titled->setTitleTTFForState("fonts/mplus-1c-bold.ttf", State::NORMAL | State::HIGH_LIGHTED);
    EXPECT_EQ(titled->getTitleTTFForState(State::NORMAL), "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(titled->getTitleTTFForState(State::HIGH_LIGHTED), "fonts/mplus-1c-bold.ttf");
    EXPECT_FLOAT_EQ(titled->getTitleTTFSizeForState(State::NORMAL), 20.0f);
    titled->setTitleTTFSizeForState(30.0f, State::NORMAL);
    EXPECT_FLOAT_EQ(titled->getTitleTTFSizeForState(State::HIGH_LIGHTED), 30.0f);
    EXPECT_EQ(titled->getChildrenCount(), 1u) << "the old label went; both states share the new one";

    // The label with the bitmap font takes over the text "Go" from the one it replaces.
    titled->setTitleBMFontForState("text/test.fnt", State::NORMAL);
    EXPECT_EQ(titled->getTitleBMFontForState(State::NORMAL), "text/test.fnt");
    EXPECT_EQ(titled->getTitleTTFForState(State::NORMAL), "");
    auto* label = dynamic_cast<engine::Label*>(titled->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Go");

    // Compares the pointers: the very same label must stay, not an equal copy.
    titled->setTitleBMFontForState("text/missing.fnt", State::NORMAL);
    EXPECT_EQ(titled->getTitleLabel(), label) << "a font that does not load changes nothing";
}

} // namespace

// One tap and its expected outcome; a null name means that no button fires.
struct EdgeTap {
    Vec2 point;
    const char* taken; // the button whose touch-up-inside fires
};

// Buttons that share an edge: the fixture's button (250-350 x 180-220), one above it (250-350 x
// 220-260) and one to its right (350-450 x 180-220). The fixture's button is drawn on top, so it is asked first: a tap
// on a shared edge must still go to the neighbour whose left or bottom edge it is, and to it alone.
TEST_F(ControlButtonTest, ATapOnASharedEdgeFiresOnlyTheButtonRightOfOrAboveIt)
{
    std::vector<std::string> fired;
    // The position is the button's middle. Each handler keeps its own copy of the name pointer but
    // writes to the shared list, which therefore has to outlive the taps.
    auto addButton = [&](const char* name, Vec2 position) {
        ControlButton* made = ControlButton::create(engine::Scale9Sprite::create("button.png"));
        made->setPosition(position);
        made->addTargetWithActionForControlEvents(
            nullptr, [&fired, name](Ref*, EventType) { fired.emplace_back(name); }, EventType::TOUCH_UP_INSIDE);
        scene->addChild(made);
        return made;
    };
    button->addTargetWithActionForControlEvents(
        nullptr, [&fired](Ref*, EventType) { fired.emplace_back("middle"); }, EventType::TOUCH_UP_INSIDE);
    // Above the default order of the two neighbours, so that it gets the first chance at every
    // touch.
    button->setLocalZOrder(10);
    addButton("above", Vec2(300.0f, 240.0f));
    addButton("right", Vec2(400.0f, 200.0f));

    // A button owns its left and bottom edges but not its right and top ones. At y = 220 the tap
    // goes to the button above, at 219.9 to the middle one; the corner (250, 180) belongs to the
    // middle button, and 249.9 across is outside all three.
    const std::vector<EdgeTap> taps = {
        {{300.0f, 220.0f}, "above"},  {{300.0f, 219.9f}, "middle"}, {{300.0f, 220.1f}, "above"},
        {{350.0f, 200.0f}, "right"},  {{349.9f, 200.0f}, "middle"}, {{350.1f, 200.0f}, "right"},
        {{250.0f, 180.0f}, "middle"}, {{249.9f, 200.0f}, nullptr},  {{300.0f, 179.9f}, nullptr},
    };
    for (const EdgeTap& tap : taps) {
        SCOPED_TRACE(std::to_string(tap.point.x) + "," + std::to_string(tap.point.y));
        fired.clear();
        touches.tap(tap.point);
        // Compares the whole list, so a tap that fires two buttons fails as surely as one that
        // fires the wrong one.
        EXPECT_EQ(fired, tap.taken ? std::vector<std::string>{tap.taken} : std::vector<std::string>{});
    }
}
