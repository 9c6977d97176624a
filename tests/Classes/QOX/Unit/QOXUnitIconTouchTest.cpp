/*
 * Plays finger touches on a unit icon in a running scene and checks which events its observer
 * hears, and in what order. Time matters as much as position: stepping the driver lets the
 * double-tap, long-tap and drag timers run out, so the pauses are chosen to fall on one side of a
 * limit. Later tests look at dragging inside a moved parent, swallowing, the press animation and a
 * scrolling grid of icons. The listener collects events over a whole test, so tables clear it
 * between cases.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Core/Touch/TouchUtils.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconObserver.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"

#include "Core/Widget/QOXIconList.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "engine/base/Array.h"
#include "engine/ui/TableView.h"

#include "engine/render/TreeDump.h"
#include "support/TouchCatcher.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;
using engine::Vec2;

// What a page hears from its icons, in order.
class Listener : public QOXUnitIconObserver {
public:
    // Called by the row cells of the icon grid, which get their icons from the observer.
    QOXUnitIcon* unitIconToCreation() override { return QOXUnitIcon::create(); }
    void tappedIcon(QOXUnitIcon* icon) override
    {
        events.push_back("tap");
        // Only single taps record a unit id, so the grid test can tell which icon was meant, not
        // just that one was tapped.
        tappedUnits.push_back(icon->getUnitId());
    }
    void doubleTappedIcon(QOXUnitIcon*) override { events.push_back("double"); }
    void longTappedIcon(QOXUnitIcon*) override { events.push_back("long"); }
    void onDragStarted(QOXUnitIcon*) override { events.push_back("drag started"); }
    void onDragMoved(QOXUnitIcon*) override { events.push_back("drag moved"); }
    void onDragFinished(QOXUnitIcon*) override { events.push_back("drag finished"); }
    Events events;
    std::vector<int> tappedUnits;
};

// The icon's centre on screen; its 80 x 80 picture spans 360..440 by 260..340.
const Vec2 kCentre(400.0f, 300.0f);

QOXUnit* ownedUnit(int id)
{
    // An id of -1 gives an empty slot, which takes no touches; any test that wants events needs an
    // owned unit with a real id.
    QOXUnit* unit = QOXUnit::create(id);
    unit->getMaster().m_card_id = 100002;
    unit->getParameter().has = 1;
    return unit;
}

// One unit icon on a running scene, showing an owned unit, heard by a listener, touched with
// real fingers through the dispatcher at 1/60 s frames.
class QOXUnitIconTouchTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        icon = QOXUnitIcon::create();
        ASSERT_NE(icon, nullptr);
        icon->setPosition(kCentre);
        // The icon reports to a member of the fixture, so the listener lives as long as the test
        // that touches it.
        icon->setObserver(&heard);
        scene->addChild(icon);
        icon->update(ownedUnit(5));
        driver.stepFrames(1);
    }
    // The scene holds the icon once it is added; a test that takes it out must retain it first if
    // it goes on using it.
    QOXUnitIcon* icon = nullptr;
    Listener heard;
};

// One touch sequence with the two switches it runs under. play moves the fingers and the clock
// itself, and heard is the complete list of events in order, so an extra event fails the case.
struct TouchCase {
    const char* name;
    bool doubleTouch;
    bool drag;
    std::function<void(testsupport::TouchInjector&, testsupport::FrameDriver&)> play;
    Events heard;
};

TEST_F(QOXUnitIconTouchTest, TouchSequencesBecomeTheirEvents)
{
    // 30 points is chosen to lie between two limits: past the 20 points that start a drag but
    // below the 40 that spoil a tap. It also stays inside the picture, at x 430 of 440.
    const Vec2 right30 = kCentre + Vec2(30, 0);
    const TouchCase cases[] = {
        {"a tap", false, false, [](auto& f, auto&) { f.tap(kCentre); }, {"tap"}},
        {"a double tap inside the window", true, false,
         [](auto& f, auto& d) {
             f.tap(kCentre);
             // 0.1 seconds is well inside the quarter second the icon waits for a second tap, so
             // the pair becomes one event and no single tap is heard.
             d.stepSeconds(0.1);
             f.tap(kCentre);
         },
         {"double"}},
        {"two taps outside the window", true, false,
         [](auto& f, auto& d) {
             f.tap(kCentre);
             // By 0.3 seconds the first tap has already been reported; the second is reported
             // during the wait that follows each case.
             d.stepSeconds(0.3);
             f.tap(kCentre);
         },
         {"tap", "tap"}},
        {"a double tap without the flag is two taps", false, false,
         [](auto& f, auto& d) {
             f.tap(kCentre);
             d.stepSeconds(0.1);
             f.tap(kCentre);
         },
         {"tap", "tap"}},
        {"held past the long-touch time", false, false, [](auto& f, auto&) { f.longPress(kCentre, 0.55); }, {"long"}},
        {"held 5 seconds gives one long tap", true, false, [](auto& f, auto&) { f.longPress(kCentre, 5.0); },
         {"long"}},
        {"held a little under it", false, false, [](auto& f, auto&) { f.longPress(kCentre, 0.45); }, {"tap"}},
        {"a move under the tap tolerance", false, false,
         [](auto& f, auto&) {
             // Starting 2 points inside the left edge leaves room for a 39-point move that ends
             // within the picture, so only the distance is tested, not leaving the rectangle.
             f.began(Vec2(362, 300));
             f.moved(Vec2(401, 300));
             f.ended(Vec2(401, 300));
         },
         {"tap"}},
        {"a move of the tap tolerance", false, false,
         [](auto& f, auto&) {
             f.began(Vec2(362, 300));
             // From 362 to 402 is exactly 40 points, and that is already too far: a tap must move
             // less than the tolerance.
             f.moved(Vec2(402, 300));
             f.ended(Vec2(402, 300));
         },
         {}},
        {"a move of the tap tolerance cancels the long tap", false, false,
         [](auto& f, auto& d) {
             f.began(Vec2(362, 300));
             f.moved(Vec2(402, 300));
             // Waits past the 0.5 seconds of a long touch, so silence here means the long tap was
             // called off and not merely late.
             d.stepSeconds(0.6);
             f.ended(Vec2(402, 300));
         },
         {}},
        {"a smaller move keeps the long tap", false, false,
         [](auto& f, auto& d) {
             f.began(Vec2(362, 300));
             f.moved(Vec2(392, 300));
             d.stepSeconds(0.6);
             f.ended(Vec2(392, 300));
         },
         {"long"}},
        {"leaving the rectangle and coming back", false, false,
         [](auto& f, auto&) {
             f.began(kCentre);
             // x 445 is 5 points beyond the right edge at 440. Going back to the centre does not
             // revive the touch.
             f.moved(Vec2(445, 300));
             f.moved(kCentre);
             f.ended(kCentre);
         },
         {}},
        {"leaving the rectangle cancels the long tap", false, false,
         [](auto& f, auto& d) {
             f.began(kCentre);
             // y 345 is 5 points above the top edge at 340, so the touch is given up before the
             // long tap falls due.
             f.moved(Vec2(400, 345));
             d.stepSeconds(0.6);
             f.ended(Vec2(400, 345));
         },
         {}},
        {"a cancelled touch", false, false,
         [](auto& f, auto& d) {
             f.began(kCentre);
             f.cancelled(kCentre);
             // The finger was cancelled at once; the wait shows that no long tap is still pending
             // from it.
             d.stepSeconds(0.6);
         },
         {}},
        {"a drag after the draggable time", false, true,
         [right30](auto& f, auto& d) {
             f.began(kCentre);
             // 0.25 seconds is late enough for a drag to be allowed and too early for the long tap
             // at 0.5. The first move past the limit both starts the drag and counts as a move, so
             // two moves give four events with the finish.
             d.stepSeconds(0.25);
             f.moved(right30);
             f.moved(kCentre + Vec2(60, 10));
             f.ended(kCentre + Vec2(60, 10));
         },
         {"drag started", "drag moved", "drag moved", "drag finished"}},
        {"30 points before the draggable time changes nothing", false, true,
         [right30](auto& f, auto&) {
             f.began(kCentre);
             // With no pause the icon is not yet draggable, and 30 points is below the tap
             // tolerance, so the release is still a plain tap.
             f.moved(right30);
             f.ended(right30);
         },
         {"tap"}},
        {"50 points before the draggable time only cancels the long tap", false, true,
         [](auto& f, auto& d) {
             f.began(Vec2(365, 300));
             // 50 points breaks the tap tolerance while x 415 is still inside the picture, and it
             // comes too early to begin a drag.
             f.moved(Vec2(415, 300));
             d.stepSeconds(0.6);
             f.ended(Vec2(415, 300));
         },
         {}},
        {"a drag starts past 20 points", false, true,
         [](auto& f, auto& d) {
             f.began(kCentre);
             d.stepSeconds(0.25);
             // Exactly 20 points does nothing; the next point starts the drag. Only the move to 21
             // is reported.
             f.moved(kCentre + Vec2(20, 0));
             f.moved(kCentre + Vec2(21, 0));
             f.ended(kCentre + Vec2(21, 0));
         },
         {"drag started", "drag moved", "drag finished"}},
        {"a cancelled drag finishes", false, true,
         [right30](auto& f, auto& d) {
             f.began(kCentre);
             d.stepSeconds(0.25);
             f.moved(right30);
             // Cancelling ends a drag with the same event as lifting the finger, so an observer
             // can tidy up in one place.
             f.cancelled(right30);
         },
         {"drag started", "drag moved", "drag finished"}},
        {"no drag without the flag", false, false,
         [right30](auto& f, auto& d) {
             f.began(kCentre);
             d.stepSeconds(0.25);
             f.moved(right30);
             f.ended(right30);
         },
         {"tap"}},
        {"a quick tap leaves no drag window open for the next touch", false, true,
         [right30](auto& f, auto& d) {
             f.tap(kCentre);
             // Longer than the draggable time. If the first touch left its timer running, the
             // quick move of the second touch would be taken as a drag.
             d.stepSeconds(0.3);
             f.began(kCentre);
             f.moved(right30);
             f.ended(right30);
         },
         {"tap", "tap"}},
        {"no drag after a long tap", false, true,
         [right30](auto& f, auto& d) {
             f.began(kCentre);
             // After 0.6 seconds the long tap has been reported, and it uses the touch up: neither
             // the move nor the release adds an event.
             d.stepSeconds(0.6);
             f.moved(right30);
             f.ended(right30);
         },
         {"long"}},
        {"a touch outside the icon", false, false, [](auto& f, auto&) { f.tap(Vec2(445, 300)); }, {}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drags leave the icon where the finger let go, so each case puts it back, sets both
        // switches and clears the events before playing.
        icon->setPosition(kCentre);
        icon->setEnableDoubleTouchFlag(c.doubleTouch);
        icon->setEnableDragFlag(c.drag);
        heard.events.clear();
        c.play(fingers, driver);
        // Long enough for any single-tap decision still waiting.
        driver.stepSeconds(0.5);
        EXPECT_EQ(heard.events, c.heard);
        // However the touch ended, no pressed or drag state may be left for the next one.
        EXPECT_FALSE(icon->getSelectionFlag());
        EXPECT_FALSE(icon->getDraggingFlag());
        EXPECT_FALSE(icon->getDraggableFlag());
    }
}

TEST_F(QOXUnitIconTouchTest, TheLongTapComesWhileTheFingerIsDown)
{
    fingers.began(kCentre);
    // 0.45 and then 0.55 seconds lie on either side of the 0.5 second limit. Lifting the finger
    // afterwards adds no tap.
    driver.stepSeconds(0.45);
    EXPECT_EQ(heard.events, Events{});
    driver.stepSeconds(0.1);
    EXPECT_EQ(heard.events, Events{"long"});
    fingers.ended(kCentre);
    EXPECT_EQ(heard.events, Events{"long"});
}

TEST_F(QOXUnitIconTouchTest, ASingleTapWithDoubleTapsOnWaitsAQuarterSecond)
{
    icon->setEnableDoubleTouchFlag(true);
    fingers.tap(kCentre);
    // With double taps on, a tap is held back until a second one can no longer come: nothing at
    // 0.2 seconds, the tap by 0.3.
    driver.stepSeconds(0.2);
    EXPECT_EQ(heard.events, Events{});
    driver.stepSeconds(0.1);
    EXPECT_EQ(heard.events, Events{"tap"});
}

TEST_F(QOXUnitIconTouchTest, ADraggedIconFollowsTheFingerInItsParentsSpace)
{
    engine::Node* holder = engine::Node::create();
    holder->setPosition(Vec2(100, 50));
    scene->addChild(holder);
    // Leaving the scene gives up the scene's hold on the icon. The extra reference keeps it alive
    // until the holder has taken it, and release() then balances it.
    icon->retain();
    icon->removeFromParent();
    // Taking off the holder's offset gives (300, 250), which keeps the icon at (400, 300) on
    // screen, where the finger goes down.
    icon->setPosition(kCentre - Vec2(100, 50));
    holder->addChild(icon);
    icon->release();
    icon->setEnableDragFlag(true);
    driver.stepFrames(1);

    fingers.began(kCentre);
    driver.stepSeconds(0.25);
    fingers.moved(kCentre + Vec2(30, 0));
    EXPECT_TRUE(icon->getDraggingFlag());
    // The finger is at (430, 300) on screen; less the holder's (100, 50) that is (330, 250) for
    // the icon.
    EXPECT_EQ(icon->getPosition(), Vec2(330, 250));
    // Far outside its old place the icon is still dragged, not cancelled.
    fingers.moved(Vec2(700, 500));
    // The same sum for the far point: (700, 500) less (100, 50) is (600, 450).
    EXPECT_EQ(icon->getPosition(), Vec2(600, 450));
    fingers.ended(Vec2(700, 500));
    EXPECT_EQ(heard.events, (Events{"drag started", "drag moved", "drag moved", "drag finished"}));
}

TEST_F(QOXUnitIconTouchTest, IconsThatShowNoUnitOfTheirOwnTakeNoTouches)
{
    const struct {
        const char* name;
        std::function<void(QOXUnitIcon*)> setUp;
        Events heard;
    } cases[] = {
        {"an owned unit", [](QOXUnitIcon*) {}, {"tap"}},
        {"a unit not owned",
         [](QOXUnitIcon* i) {
             QOXUnit* unit = ownedUnit(5);
             unit->getParameter().has = 0;
             i->update(unit);
         },
         {}},
        {"an empty slot", [](QOXUnitIcon* i) { i->update(ownedUnit(-1)); }, {}},
        {"the choose-none entry",
         [](QOXUnitIcon* i) {
             QOXUnit* unit = ownedUnit(5);
             unit->getMaster().m_card_id = QOXUnit::PLACEHOLDER_M_CARD_ID;
             i->update(unit);
         },
         {"tap"}},
        {"a hidden icon", [](QOXUnitIcon* i) { i->setVisible(false); }, {}},
        {"the listener turned off", [](QOXUnitIcon* i) { i->setTouchListenerEnabled(false); }, {}},
        {"no observer", [](QOXUnitIcon* i) { i->setObserver(nullptr); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the visibility, observer and unit that an earlier case may have changed.
        // Events are cleared before setUp runs, so anything it set off would be counted too.
        icon->setVisible(true);
        icon->setObserver(&heard);
        icon->update(ownedUnit(5));
        heard.events.clear();
        c.setUp(icon);
        fingers.tap(kCentre);
        EXPECT_EQ(heard.events, c.heard);
    }
}

TEST_F(QOXUnitIconTouchTest, TheSwallowSwitchKeepsTouchesFromNodesBelow)
{
    // Counts the touches that get past the icon to the catcher under it.
    int below = 0;
    testsupport::addTouchCatcher(scene, -1, &below);
    fingers.tap(kCentre);
    EXPECT_EQ(below, 1) << "an icon lets touches through by default";
    icon->setSwallowTouch(true);
    EXPECT_TRUE(icon->getSwallowTouch());
    fingers.tap(kCentre);
    // The catcher's count stays at 1 while the icon still hears the tap, so swallowing stops the
    // touch only for nodes below.
    EXPECT_EQ(below, 1);
    fingers.tap(Vec2(600, 300));
    EXPECT_EQ(below, 2) << "touches beside the icon are not its own";
    EXPECT_EQ(heard.events, (Events{"tap", "tap"}));
}

TEST_F(QOXUnitIconTouchTest, ThePressSwellsTheIconOnItsActionTagAndTheReleaseShrinksIt)
{
    // The press is measured from this original scale: 0.5 grows by a tenth to 0.55, not to 1.1.
    icon->setOriginalScale(Vec2(0.5f, 0.5f));
    icon->setScale(0.5f);
    EXPECT_EQ(icon->getTouchUtils()->getValidMoveDistanceAsTap(), 40.0f);
    EXPECT_EQ(icon->getTouchUtils()->getLongTouchSeconds(), 0.5);

    fingers.began(kCentre);
    EXPECT_TRUE(icon->getSelectionFlag());
    {
        // Reads the running actions from a dump of the scene: right after the press, before any
        // frame, the icon has one action, tagged 120.
        testsupport::DumpTree tree(engine::dumpTree(scene));
        const std::vector<int> icons = tree.ofKind("QOXUnitIcon");
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(tree.nodes()[icons[0]].field("actions"), "[120]");
    }
    // Two frames are enough for the swell to finish, and the finished action is gone from its tag.
    driver.stepFrames(2);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.55f);
    EXPECT_FLOAT_EQ(icon->getScaleY(), 0.55f);
    EXPECT_EQ(icon->getActionByTag(QOXUnitIcon::kActionTagPress), nullptr);

    fingers.ended(kCentre);
    EXPECT_FALSE(icon->getSelectionFlag());
    // The release runs under the same tag as the press, which lets one replace the other.
    EXPECT_NE(icon->getActionByTag(QOXUnitIcon::kActionTagPress), nullptr);
    driver.stepFrames(2);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);

    // Pressing again mid-release stops the release: only one scale runs at a time.
    fingers.began(kCentre);
    fingers.ended(kCentre);
    // All three touches fall within one frame, so the release has had no time to run. Were it
    // still going, it would pull the scale back towards 0.5 instead of leaving 0.55.
    fingers.began(kCentre);
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.55f);
    fingers.ended(kCentre);

    // selected() and unselected() run nothing when the state is unchanged.
    driver.stepFrames(3);
    // The icon is already released, so no action may appear under the tag.
    icon->unselected();
    EXPECT_EQ(icon->getActionByTag(QOXUnitIcon::kActionTagPress), nullptr);
    icon->selected();
    icon->selected();
    EXPECT_TRUE(icon->getSelectionFlag());
}

// Rows of five unit icons in an icon list, filled from a list of units as a picker fills them.
class IconGrid : public QOXTableLayerObserver {
public:
    IconGrid(QOXUnitIconObserver* icons, int unitCount) : _icons(icons)
    {
        for (int id = 1; id <= unitCount; ++id) {
            // Held by reference pointers because the table asks for rows over many frames, long
            // after create() returned the units.
            _units.push_back(engine::RefPtr<QOXUnit>(ownedUnit(id)));
        }
    }
    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override
    {
        // Uses a row that has scrolled out of view again if there is one, and makes a new one only
        // when none of the right kind is waiting. update() then refills it, so old units do not
        // show through.
        auto* cell = dynamic_cast<QOXUnitIconTableCell*>(layer->getTable()->dequeueCell());
        if (cell == nullptr) {
            cell = QOXUnitIconTableCell::create(5, _icons);
        }
        engine::Array* row = engine::Array::create();
        // A row starts at its index times 5. Row 3 starts at place 15 and finds ids 16, 17 and 18,
        // so it stops at three.
        for (std::size_t i = static_cast<std::size_t>(idx) * 5; i < _units.size() && row->count() < 5; ++i) {
            row->addObject(_units[i].get());
        }
        cell->update(row);
        return cell;
    }
    // Rounds up so that a part-filled row counts: 18 units give 22 / 5 = 4 rows, and no units give
    // 4 / 5 = 0.
    ssize_t numberOfCellsInTableView(QOXTableLayer*) override { return static_cast<ssize_t>((_units.size() + 4) / 5); }
    // Five icons at x 80 to 560 leave 80 points on either side of a 640-point row.
    engine::Size tableCellSizeAtIndex(QOXTableLayer*, ssize_t) override { return engine::Size(640, 120); }

private:
    // Not owned; it is passed to each new row and must outlive the grid's table.
    QOXUnitIconObserver* _icons;
    std::vector<engine::RefPtr<QOXUnit>> _units;
};

TEST_F(QOXUnitIconTouchTest, AnIconGridScrollsUnderTheFingerAndReportsTheTappedUnit)
{
    // The fixture's own icon stands inside the list's area and reports to the same listener, so
    // its taps would mix with those of the grid. It is not used again in this test.
    icon->removeFromParent();
    IconGrid grid(&heard, 18);
    QOXIconList* list = QOXIconList::create();
    list->setContentSize(engine::Size(640, 360));
    list->setPosition(Vec2(160, 100));
    list->setObserver(&grid);
    scene->addChild(list);
    driver.stepFrames(1);
    // Rows are built from the grid here, after the observer is set; the frame that follows comes
    // before any icon is touched.
    list->reload();
    driver.stepFrames(1);

    ASSERT_TRUE(fingers.tap(list->getIconByUnitDataId(7)));
    EXPECT_EQ(heard.tappedUnits, std::vector<int>{7});

    // Three rows show; a drag up brings the fourth row, three units long, into view and taps nothing.
    const Vec2 before = list->getTable()->getContentOffset();
    fingers.drag(Vec2(400, 200), Vec2(400, 400), 0.3);
    // Gives the scrolling time to settle, so the icons are at rest when the next tap is aimed.
    driver.stepSeconds(1.0);
    EXPECT_NE(list->getTable()->getContentOffset(), before);
    EXPECT_EQ(heard.tappedUnits, std::vector<int>{7});
    // Looked up only after the drag, since a row's icons stand for whichever units the row was
    // last filled with.
    QOXUnitIcon* sixteenth = list->getIconByUnitDataId(16);
    ASSERT_NE(sixteenth, nullptr);
    ASSERT_TRUE(fingers.tap(sixteenth));
    EXPECT_EQ(heard.tappedUnits, (std::vector<int>{7, 16}));

    // The row's unused places are hidden and answer for no unit.
    auto* lastRow = static_cast<QOXUnitIconTableCell*>(sixteenth->getParent());
    // The last row has units in places 0 to 2, so place 4 is one of its two spare icons.
    auto* unused = static_cast<QOXUnitIcon*>(lastRow->getIcons()->getObjectAtIndex(4));
    EXPECT_FALSE(unused->isVisible());
    ASSERT_TRUE(fingers.tap(unused));
    EXPECT_EQ(heard.tappedUnits, (std::vector<int>{7, 16}));
}

} // namespace
