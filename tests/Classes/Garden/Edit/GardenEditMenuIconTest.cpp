/*
 * Plays touches on an icon in a running scene and checks what its observer hears and how the icon
 * looks. A touch beginning inside the box presses the icon and makes it swell. It then ends as a
 * tap, as a long tap or as nothing, depending on time, distance moved and whether it left the box.
 * Scale changes run as actions, so tests step frames before reading the final scale. The observer
 * also creates the icon, and the fixture's listener keeps the events in order.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"

#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Events = std::vector<std::string>;

// What a row hears from its icons, in order.
class Listener : public GardenEditMenuIconObserver {
public:
    // Counting the calls lets a test show that one icon was asked for, not merely that one came
    // back.
    GardenEditMenuIcon* GardenEditMenuIconToCreation() override
    {
        ++made;
        return GardenEditMenuIcon::create();
    }
    // The event carries the id read from the icon at that moment, so the icon must still be alive
    // when the observer is told.
    void tappedIcon(GardenEditMenuIcon* icon) override { events.push_back("tap " + std::to_string(icon->getParameter().id)); }
    void longTappedIcon(GardenEditMenuIcon* icon) override
    {
        events.push_back("long " + std::to_string(icon->getParameter().id));
    }
    Events events;
    int made = 0;
};

// The icon's centre on screen; its 112 x 120 box spans 344..456 by 240..360.
const Vec2 kCentre(400.0f, 300.0f);

class GardenEditMenuIconTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        // The icon comes from the listener's own factory method, so the observer is already set
        // and no test needs to register it.
        icon = GardenEditMenuIcon::createDependingOnObserver(&heard);
        ASSERT_NE(icon, nullptr);
        icon->setContentSize(engine::Size(112, 120));
        icon->setParameter({.id = 7});
        icon->setPosition(kCentre);
        scene->addChild(icon);
        driver.stepFrames(1);
    }
    // Tells whether the scale action is still running, not whether a finger is down: it turns
    // false when the swelling ends, while the selection flag stays true until release.
    bool pressing() const { return icon->getActionByTag(GardenEditMenuIcon::kActionTagPress) != nullptr; }

    Listener heard;
    GardenEditMenuIcon* icon = nullptr;
};

TEST_F(GardenEditMenuIconTest, TheObserverMakesTheIconAndIsSetOnIt)
{
    EXPECT_EQ(heard.made, 1);
    EXPECT_EQ(icon->getObserver(), &heard);
    EXPECT_EQ(GardenEditMenuIcon::createDependingOnObserver(nullptr), nullptr);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(icon->isIgnoreAnchorPointForPosition());
    // These two limits decide the touch cases below: a move must stay under 40 points to count as
    // a tap, and a touch held for 0.5 seconds becomes a long tap.
    EXPECT_FLOAT_EQ(icon->getTouchUtils()->getValidMoveDistanceAsTap(), 40.0f);
    EXPECT_DOUBLE_EQ(icon->getTouchUtils()->getLongTouchSeconds(), 0.5);
}

TEST_F(GardenEditMenuIconTest, PressingSwellsAndReleasingShrinksBackFromTheBaseScale)
{
    icon->setOriginalScale(Vec2(0.8f, 0.5f));
    icon->update();
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
    fingers.began(kCentre);
    EXPECT_TRUE(icon->getSelectionFlag());
    EXPECT_TRUE(pressing());
    driver.stepFrames(2);
    // Pressing multiplies each base scale by 1.1: 0.8 becomes 0.88 and 0.5 becomes 0.55. Unequal
    // base values show that the axes are handled separately.
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.88f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 0.55f);
    EXPECT_FALSE(pressing());
    // Pressing again changes nothing while pressed.
    icon->selected();
    EXPECT_FALSE(pressing());

    fingers.ended(kCentre);
    EXPECT_FALSE(icon->getSelectionFlag());
    driver.stepFrames(2);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 0.5f);
    // Releasing an icon that isn't pressed must not start an action either.
    icon->unselected();
    EXPECT_FALSE(pressing());
}

// An empty event list means that the gesture must reach the observer neither as a tap nor as a
// long tap.
struct TouchCase {
    const char* name;
    std::function<void(testsupport::TouchInjector&)> play;
    Events heard;
};

TEST_F(GardenEditMenuIconTest, TouchesBecomeTapsAndLongTapsWithinTheirTolerances)
{
    const TouchCase cases[] = {
        {"a tap", [](auto& f) { f.tap(kCentre); }, {"tap 7"}},
        {"held a little under the long-touch time", [](auto& f) { f.longPress(kCentre, 0.45); }, {"tap 7"}},
        {"held 0.5 s without moving is a long tap and no tap", [](auto& f) { f.longPress(kCentre, 0.55); },
         {"long 7"}},
        {"a 39-point move is still a tap",
         [](auto& f) {
             f.began(Vec2(360, 300));
             f.moved(Vec2(399, 300));
             f.ended(Vec2(399, 300));
         },
         {"tap 7"}},
        {"a 40-point move released inside is no tap",
         [](auto& f) {
             // Both points lie inside the box, which spans 344 to 456, so the distance of exactly
             // 40 is what rules out the tap.
             f.began(Vec2(360, 300));
             f.moved(Vec2(400, 300));
             f.ended(Vec2(400, 300));
         },
         {}},
        {"dragged off the icon and back is no tap",
         [](auto& f) {
             // The move is 30 points, within the tap tolerance, but 470 lies beyond the right edge
             // at 456. Leaving the box ends the press for good, and coming back doesn't revive it.
             f.began(Vec2(440, 300));
             f.moved(Vec2(470, 300));
             f.moved(Vec2(440, 300));
             f.ended(Vec2(440, 300));
         },
         {}},
        {"held after moving 40 points gives no long tap",
         [](auto& f) { f.drag(Vec2(350, 300), Vec2(430, 300), 0.8); },
         {}},
        {"a touch beginning outside is not the icon's", [](auto& f) { f.tap(Vec2(340, 300)); }, {}},
        {"the box's own rectangle counts up to its edge", [](auto& f) { f.tap(Vec2(455, 359)); }, {"tap 7"}},
        {"a cancelled touch is no tap",
         [](auto& f) {
             f.began(kCentre);
             f.cancelled(kCentre);
         },
         {}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.events.clear();
        c.play(fingers);
        // The extra frames let scale actions finish and give a late event the chance to be
        // recorded before the comparison. All cases share one icon, so each must leave it
        // unpressed for the next.
        driver.stepFrames(40);
        EXPECT_EQ(heard.events, c.heard);
        EXPECT_FALSE(icon->getSelectionFlag());
    }
}

TEST_F(GardenEditMenuIconTest, DraggingOffReleasesThePressAtOnce)
{
    fingers.began(kCentre);
    EXPECT_TRUE(icon->getSelectionFlag());
    // The point is 20 above the box's top edge at 360, so the press ends while the finger is still
    // down.
    fingers.moved(Vec2(400, 380));
    EXPECT_FALSE(icon->getSelectionFlag());
    driver.stepFrames(2);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);
    // The long-tap check went with the press.
    driver.stepSeconds(0.6);
    fingers.ended(Vec2(400, 380));
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(GardenEditMenuIconTest, AnObserverThatDropsTheIconOnATapIsSafe)
{
    class Dropper : public Listener {
    public:
        void tappedIcon(GardenEditMenuIcon* icon) override
        {
            // The event is recorded before the removal because it reads the icon's id, and
            // removing the icon from its parent may give up the last hold on it.
            Listener::tappedIcon(icon);
            icon->removeFromParent();
        }
    } dropper;
    icon->setObserver(&dropper);
    fingers.tap(kCentre);
    EXPECT_EQ(dropper.events, Events{"tap 7"});
    // The icon was freed once its tap ended: only its absence can be checked.
    const auto& children = scene->getChildren();
    EXPECT_EQ(std::find(children.begin(), children.end(), icon), children.end());
    // Clears the fixture's pointer, which no longer refers to a living icon.
    icon = nullptr;
}

TEST_F(GardenEditMenuIconTest, ReleasedTouchUtilitiesStopTheIconHearingTouches)
{
    icon->releaseTouchUtils();
    EXPECT_EQ(icon->getTouchUtils(), nullptr);
    fingers.tap(kCentre);
    fingers.longPress(kCentre, 0.6);
    EXPECT_TRUE(heard.events.empty());

    icon->initTouchUtils();
    fingers.tap(kCentre);
    // A single tap in the list shows that the two gestures made without touch utilities were
    // dropped and not delivered later.
    EXPECT_EQ(heard.events, Events{"tap 7"});
}

TEST_F(GardenEditMenuIconTest, SwallowingKeepsTouchesFromWhatLiesBelow)
{
    int below = 0;
    testsupport::addTouchCatcher(scene, -1, &below);
    fingers.tap(kCentre);
    EXPECT_EQ(below, 1);
    icon->setSwallowTouches(true);
    EXPECT_TRUE(icon->getSwallowTouches());
    fingers.tap(kCentre);
    // The count stays at 1 because the icon now keeps the second tap to itself, while its own
    // observer still hears both.
    EXPECT_EQ(below, 1);
    EXPECT_EQ(heard.events, (Events{"tap 7", "tap 7"}));
}

TEST_F(GardenEditMenuIconTest, ANewLayoutReplacesTheOldOne)
{
    GardenEditMenuIconLayout* first = GardenEditMenuIconLayout::create();
    icon->setLayout(first);
    EXPECT_EQ(first->getParent(), icon);
    // Replacing the layout detaches it from the icon, which may free it. The extra hold keeps it
    // alive for the parent check and is given back by the release below.
    first->retain();
    GardenEditMenuIconLayout* second = GardenEditMenuIconLayout::create();
    icon->setLayout(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), icon);
    EXPECT_EQ(icon->getLayout(), second);
    first->release();

    icon->setParameter({.id = 3, .title = "Effects"});
    icon->update();
    EXPECT_EQ(second->getTitleLabel()->getString(), "Effects");
    EXPECT_EQ(second->getContentSize(), engine::Size(112, 120));
}

} // namespace
