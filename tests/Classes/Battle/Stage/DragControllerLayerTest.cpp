/*
 * Drives a drag controller layer with injected touches and checks which registered button hears
 * each phase. The fixture puts the layer into a running scene above a second node, whose listener
 * logs a touch that gets past the layer. Buttons and that listener write to one shared log, so its
 * order is the order of events and a case can compare the log as a whole. The log is therefore
 * built before the buttons that refer to it, and touches are injected only after the buttons are
 * registered and one frame has run.
 */
#include "Battle/Stage/DragControllerLayer.h"

#include "Battle/Stage/DragItem.h"
#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A button as the controller sees it: a touch rectangle about its own centre at a world
// position, and a log of what it heard.
class LoggingItem : public DragItem {
public:
    LoggingItem(std::string name, engine::Rect rect, engine::Vec2 position, std::vector<std::string>& log)
        : _name(std::move(name)), _rect(rect), _position(position), _log(log)
    {
    }

    // The controller calls this to take over an item's touches. Counting the calls shows that
    // adding an item does so once and that deleteTouchEventOfDragItemList does it again.
    void dragItemInit() override { ++ownTouchesGivenUp; }
    void reregisterTouchEvent() override { ++ownTouchesTakenBack; }
    void tappedBegan(engine::Touch*, engine::Event*) override { _log.push_back(_name + " began"); }
    void tappedEnded(engine::Touch*, engine::Event*) override { _log.push_back(_name + " ended"); }
    void dragInside(engine::Touch*, engine::Event*) override { _log.push_back(_name + " inside"); }
    void dragOutside(engine::Touch*, engine::Event*) override { _log.push_back(_name + " outside"); }
    engine::Rect getTouchRect() override { return _rect; }
    engine::Vec2 getGlobalPosition() override { return _position; }

    int ownTouchesGivenUp = 0;
    int ownTouchesTakenBack = 0;

private:
    std::string _name;
    engine::Rect _rect;
    engine::Vec2 _position;
    std::vector<std::string>& _log;
};

// The controller over the lower part of a running scene, with a listener below it that logs
// whatever the controller lets through. Three buttons of 100 x 60: "first" and "second" side by
// side, "overlap" registered last and lying half over "second".
class DragControllerLayerTest : public ::testing::Test {
protected:
    // The layer covers x 104 to 640 and y 0 to 300 of the scene. Its order 1 puts it above the
    // listening node's 0, so it is offered a touch first.
    void SetUp() override
    {
        engine::Director::resetForTests();
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        _layer = DragControllerLayer::create();
        _layer->setContentSize(engine::Size(536.0f, 300.0f));
        _layer->setPosition(engine::Vec2(104.0f, 0.0f));
        scene->addChild(_layer.get(), 1);

        engine::Node* below = engine::Node::create();
        scene->addChild(below, 0);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, but only the began phase has a handler, so a touch that
        // gets through leaves one entry in the log however it goes on.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            _log.push_back("below began");
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);

        // The order of this list matters: where two hit rectangles overlap, the item registered
        // earlier gets the touch.
        for (LoggingItem* item : {&_first, &_second, &_overlap}) {
            _layer->addDragItem(item);
        }
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        _layer.reset();
        engine::Director::resetForTests();
    }

    // The centre of an item's hit rectangle.
    static engine::Vec2 centreOf(LoggingItem& item)
    {
        // Touches are aimed through the controller's own hit rectangle, which is shifted from the
        // button: for "first" at (250, 100) the centre comes out at (230, 112).
        const engine::Rect rect = DragControllerLayer::hitRectOf(&item);
        return engine::Vec2(rect.origin.x + rect.size.width / 2.0f, rect.origin.y + rect.size.height / 2.0f);
    }

    // The rectangle about the centre; the world position is the button's centre.
    static engine::Rect button() { return engine::Rect(0.0f, 0.0f, 100.0f, 60.0f); }

    std::vector<std::string> _log;
    LoggingItem _first{"first", button(), engine::Vec2(250.0f, 100.0f), _log};
    LoggingItem _second{"second", button(), engine::Vec2(400.0f, 100.0f), _log};
    LoggingItem _overlap{"overlap", button(), engine::Vec2(450.0f, 100.0f), _log};
    testsupport::FrameDriver _driver;
    testsupport::TouchInjector _touch{_driver};
    engine::RefPtr<DragControllerLayer> _layer;
};

TEST_F(DragControllerLayerTest, HitRectanglesAreTheItemsRectanglesAtTheirPositionsMovedByTheOffset)
{
    const engine::Rect rect = DragControllerLayer::hitRectOf(&_first);
    // A rectangle centred on (250, 100) would start at (200, 70). The expected (180, 82) is that
    // corner moved by -20 in x and +12 in y.
    EXPECT_EQ(rect.origin, engine::Vec2(250.0f - 70.0f, 100.0f - 18.0f));
    EXPECT_EQ(rect.size, engine::Size(100.0f, 60.0f));
    EXPECT_EQ(_first.ownTouchesGivenUp, 1);

    _layer->reregisterTouchEventOfDragItemList();
    _layer->deleteTouchEventOfDragItemList();
    EXPECT_EQ(_first.ownTouchesTakenBack, 1);
    EXPECT_EQ(_overlap.ownTouchesGivenUp, 2);
}

TEST_F(DragControllerLayerTest, SlidingFromOneButtonToAnotherRoutesEachPhase)
{
    _touch.began(centreOf(_first));
    // From x 230 to 235 the finger stays within "first" (180..280), and a move that changes no
    // button logs nothing.
    _touch.moved(centreOf(_first) + engine::Vec2(5.0f, 0.0f));
    // At x 350 the finger is inside "second" (330..430) and still left of "overlap", which starts
    // at 380.
    _touch.moved(engine::Vec2(centreOf(_second).x - 30.0f, centreOf(_second).y));
    _touch.ended(engine::Vec2(centreOf(_second).x - 30.0f, centreOf(_second).y));

    EXPECT_EQ(_log, (std::vector<std::string>{"first began", "first outside", "second inside", "second ended"}));
    EXPECT_FALSE(_layer->isTouching());
    EXPECT_EQ(_layer->getCurrentItem(), nullptr);
}

TEST_F(DragControllerLayerTest, SlidingOffEveryButtonLeavesNoCurrentItemAndTheReleaseReachesNone)
{
    _touch.began(centreOf(_first));
    _touch.moved(engine::Vec2(200.0f, 250.0f));
    EXPECT_EQ(_layer->getCurrentItem(), nullptr);
    _touch.ended(engine::Vec2(200.0f, 250.0f));

    EXPECT_EQ(_log, (std::vector<std::string>{"first began", "first outside"}));
}

TEST_F(DragControllerLayerTest, ATouchInsideTheLayerButOnNoButtonIsSwallowed)
{
    _touch.tap(engine::Vec2(200.0f, 250.0f));

    EXPECT_TRUE(_log.empty());
}

TEST_F(DragControllerLayerTest, ATouchOutsideTheLayerIsLeftToWhatLiesBelow)
{
    _touch.tap(engine::Vec2(50.0f, 100.0f));

    EXPECT_EQ(_log, (std::vector<std::string>{"below began"}));
}

TEST_F(DragControllerLayerTest, OverlappingRectanglesGoToTheItemRegisteredFirst)
{
    // 410..430 lies in both "second" (330..430) and "overlap" (380..480).
    const engine::Vec2 shared(420.0f, centreOf(_second).y);
    _touch.tap(shared);

    EXPECT_EQ(_log, (std::vector<std::string>{"second began", "second ended"}));
}

TEST_F(DragControllerLayerTest, HidingTheLayerUnderAMovingFingerCancelsTheTouch)
{
    _touch.began(centreOf(_first));
    // After the next move the layer no longer follows the finger, and "first" hears neither an
    // outside nor an ended, not even at the release.
    _layer->setVisible(false);
    _touch.moved(centreOf(_second));
    EXPECT_FALSE(_layer->isTouching());
    _touch.ended(centreOf(_second));

    EXPECT_EQ(_log, (std::vector<std::string>{"first began"}));

    // Shown again, the next finger is followed as usual.
    _layer->setVisible(true);
    _touch.tap(centreOf(_second));
    EXPECT_EQ(_log.back(), "second ended");
}

TEST_F(DragControllerLayerTest, AHiddenLayerTakesNoTouch)
{
    _layer->setVisible(false);
    _touch.tap(centreOf(_first));

    EXPECT_EQ(_log, (std::vector<std::string>{"below began"}));
}

TEST_F(DragControllerLayerTest, ASecondFingerIsRefusedWhileTheFirstIsFollowed)
{
    _touch.began(centreOf(_first), 0);
    // Finger 1 lands on "second" yet falls through to the listener below, and its release does not
    // disturb finger 0, whose own release still reaches "first".
    _touch.began(centreOf(_second), 1);
    _touch.ended(centreOf(_second), 1);
    _touch.ended(centreOf(_first), 0);

    EXPECT_EQ(_log, (std::vector<std::string>{"first began", "below began", "first ended"}));
}

} // namespace
