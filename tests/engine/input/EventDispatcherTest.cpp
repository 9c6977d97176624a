/*
 * Checks which listeners hear an event and in what order, by sending touches, keys and custom
 * events through the director's dispatcher and comparing a log of callbacks with the expected one.
 * The fixture runs an empty scene; tests hang named nodes on it with child, attach logging
 * listeners with listen and send input through the touch injector. Scene-graph listeners are asked
 * from the topmost drawn node down, so the order in which nodes are added is part of most set-ups.
 * Parameterized suites cover draw order and the claim and swallow rules, while the remaining tests
 * cover listener lifetime, touch tracking, layers, keys and refused registrations.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/director/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Director;
using engine::Event;
using engine::EventDispatcher;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::Rect;
using engine::Touch;
using engine::Vec2;

namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
        // Fetched after the reset, so the pointer belongs to the director this test uses.
        dispatcher = Director::getInstance()->getEventDispatcher();
    }
    void TearDown() override { Director::resetForTests(); }

    // A one-by-one listener on `node` that logs "<name>.<phase>" and claims when `claim` is set.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim flag are captured by value because the callbacks outlive this
        // call. The value returned here decides whether the later phases of the same touch reach
        // this listener.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ".began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Siblings with equal z are drawn in the order they are added, so a later call puts its node
    // above the earlier ones.
    Node* child(Node* parent, const std::string& name, int z = 0)
    {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    testsupport::FrameDriver driver;
    // Constructed from the driver, and members are initialized in declaration order, so the driver
    // has to stay declared above it.
    testsupport::TouchInjector touches{driver};
    engine::Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> log;
};

struct OrderCase {
    const char* label;
    // Children of the scene: name, local z, global z, parent name ("" for the scene).
    struct Entry {
        const char* name;
        int z;
        float globalZ;
        const char* parent;
    };
    // Nodes are built in this order, so a parent must be listed before its children.
    std::vector<Entry> nodes;
    std::vector<std::string> expected;
};

// Each expected list is the draw order reversed. In "NegativeChildBelowItsParent" the drawing goes
// under (-1), p, over (1), so the asking goes over, p, under. In "GlobalZBeatsTheTree" the child
// of a has global z 10 and is drawn after b, so it is asked before both.
class DispatchOrderTest : public EventDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DispatchOrderTest, TheNodeDrawnOnTopIsAskedFirst)
{
    for (const OrderCase::Entry& e : GetParam().nodes) {
        Node* parent = std::string(e.parent).empty() ? scene : scene->getChildByName(e.parent);
        // A parent that is not directly under the scene is looked for one level further down. If
        // it is not found there either, the assertion below ends the test.
        if (parent == nullptr) {
            for (Node* top : scene->getChildren()) {
                if (Node* inner = top->getChildByName(e.parent)) {
                    parent = inner;
                }
            }
        }
        ASSERT_NE(parent, nullptr);
        Node* node = child(parent, e.name, e.z);
        node->setGlobalZOrder(e.globalZ);
        // No listener claims or swallows, so each one is asked and a tap leaves exactly one entry
        // per node.
        listen(node, e.name, false, false);
    }
    touches.tap(Vec2(10, 10));
    std::vector<std::string> order;
    for (const std::string& entry : log) {
        // Cuts "c.began" down to "c", leaving the names in the order they were asked.
        order.push_back(entry.substr(0, entry.find('.')));
    }
    EXPECT_EQ(order, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DispatchOrderTest,
    ::testing::Values(
        OrderCase{"LaterSiblingFirst", {{"a", 0, 0, ""}, {"b", 0, 0, ""}, {"c", 0, 0, ""}}, {"c", "b", "a"}},
        OrderCase{"HigherZFirst", {{"a", 5, 0, ""}, {"b", -1, 0, ""}, {"c", 0, 0, ""}}, {"a", "c", "b"}},
        OrderCase{"ChildAboveItsParent", {{"p", 0, 0, ""}, {"c", 0, 0, "p"}, {"q", 0, 0, ""}}, {"q", "c", "p"}},
        OrderCase{"NegativeChildBelowItsParent",
                  {{"p", 0, 0, ""}, {"under", -1, 0, "p"}, {"over", 1, 0, "p"}},
                  {"over", "p", "under"}},
        OrderCase{
            "GlobalZBeatsTheTree", {{"a", 0, 0, ""}, {"b", 0, 0, ""}, {"lifted", 0, 10, "a"}}, {"lifted", "b", "a"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EventDispatcherTest, FixedPrioritiesGoAroundTheSceneGraph)
{
    Node* node = child(scene, "node");
    listen(node, "graph", false, false);
    // Builds a listener that logs its bare name and never claims, so each one leaves a single
    // entry and blocks none of the others.
    auto make = [this](const std::string& name) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        return listener;
    };
    // Registered out of order on purpose, so the expected log can only come from sorting by
    // priority.
    dispatcher->addEventListenerWithFixedPriority(make("plus2"), 2);
    dispatcher->addEventListenerWithFixedPriority(make("minus1"), -1);
    dispatcher->addEventListenerWithFixedPriority(make("plus1"), 1);
    dispatcher->addEventListenerWithFixedPriority(make("minus5"), -5);
    dispatcher->addEventListenerWithFixedPriority(make("zero"), 0); // refused
    touches.tap(Vec2(1, 1));
    // Negative priorities come before the scene graph and positive ones after it, each group in
    // ascending order. "zero" is missing because its registration was refused.
    EXPECT_EQ(log, (std::vector<std::string>{"minus5", "minus1", "graph.began", "plus1", "plus2"}));
}

struct SwallowCase {
    const char* label;
    bool topClaims;
    bool topSwallows;
    std::vector<std::string> expected;
};

// Swallowing takes effect only together with a claim: in "NoClaimNoSwallow" the top listener has
// the flag set but returns false, so the bottom one gets the whole touch. A claim without the flag
// lets both follow the touch.
class SwallowTest : public EventDispatcherTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(SwallowTest, ClaimAndSwallowRules)
{
    const SwallowCase& c = GetParam();
    // Added first so that "top" is drawn over it and asked before it.
    listen(child(scene, "bottom"), "bottom", true, false);
    listen(child(scene, "top"), "top", c.topClaims, c.topSwallows);
    touches.began(Vec2(5, 5));
    touches.moved(Vec2(6, 6));
    touches.ended(Vec2(6, 6));
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SwallowTest,
    ::testing::Values(
        SwallowCase{"ClaimAndSwallow", true, true, {"top.began", "top.moved", "top.ended"}},
        SwallowCase{"ClaimWithoutSwallow",
                    true,
                    false,
                    {"top.began", "bottom.began", "top.moved", "bottom.moved", "top.ended", "bottom.ended"}},
        SwallowCase{"NoClaimNoSwallow", false, true, {"top.began", "bottom.began", "bottom.moved", "bottom.ended"}},
        SwallowCase{"NoClaim", false, false, {"top.began", "bottom.began", "bottom.moved", "bottom.ended"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The flag is read at each phase, not fixed when the touch begins. Both listeners claim the touch,
// but once the flag is set the bottom one gets neither the move nor the end, and no cancel in
// their place.
TEST_F(EventDispatcherTest, SwallowFlagMayChangeDuringATouch)
{
    listen(child(scene, "bottom"), "bottom", true, false);
    EventListenerTouchOneByOne* top = listen(child(scene, "top"), "top", true, false);
    touches.began(Vec2(5, 5));
    top->setSwallowTouches(true);
    touches.moved(Vec2(6, 6));
    touches.ended(Vec2(6, 6));
    EXPECT_EQ(log, (std::vector<std::string>{"top.began", "bottom.began", "top.moved", "top.ended"}));
}

TEST_F(EventDispatcherTest, DisabledPausedAndRemovedListenersHearNothing)
{
    EventListenerTouchOneByOne* listener = listen(child(scene, "a"), "a", true, false);
    listener->setEnabled(false);
    touches.tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    listener->setEnabled(true);
    touches.tap(Vec2(1, 1));
    // A tap is a began and an ended without a move between them, so no "a.moved" is expected.
    EXPECT_EQ(log, (std::vector<std::string>{"a.began", "a.ended"}));

    // A node that is not on stage has its listeners paused.
    log.clear();
    Node* loose = Node::create();
    // The test holds a reference of its own while no parent owns the node, and gives it up only
    // after addChild.
    loose->retain();
    listen(loose, "loose", true, false);
    touches.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a.began", "a.ended"}));
    log.clear();
    scene->addChild(loose);
    loose->release();
    touches.tap(Vec2(1, 1));
    // Putting the node on stage wakes its listener without a new registration. It was added after
    // "a", so it lies on top and is asked first in both phases.
    EXPECT_EQ(log, (std::vector<std::string>{"loose.began", "a.began", "loose.ended", "a.ended"}));

    log.clear();
    // Covers both ways of removal, by node and by listener; the count confirms that the listeners
    // are gone and not merely silent.
    dispatcher->removeEventListenersForTarget(loose);
    dispatcher->removeEventListener(listener);
    touches.tap(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ListenersMayBeRemovedAndAddedFromInsideAHandler)
{
    Node* a = child(scene, "a");
    Node* b = child(scene, "b");
    listen(a, "a", true, false);
    auto* remover = EventListenerTouchOneByOne::create();
    // Changes the listener list while it is being walked. The handler goes on using its captures
    // after removing its own listener, so the dispatcher has to keep that listener alive until the
    // call returns.
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("b.began");
        dispatcher->removeEventListenersForTarget(a);
        // Has to come before the call to listen, or the removal by node would take the new
        // listener away too.
        dispatcher->removeEventListenersForTarget(b);
        listen(b, "late", true, false);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(remover, b);
    touches.tap(Vec2(1, 1));
    touches.tap(Vec2(1, 1));
    // In the first tap "a" hears nothing, because it was removed before its turn, and "late" does
    // not join a touch already being dispatched. Only the second tap reaches "late", with both
    // phases.
    EXPECT_EQ(log, (std::vector<std::string>{"b.began", "late.began", "late.ended"}));
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetTheTouchesNobodySwallowed)
{
    listen(child(scene, "swallower"), "swallower", true, true);
    std::vector<int> seen;
    // The reference keeps this listener alive through removeAllEventListeners below, so it can be
    // registered a second time.
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> all(engine::EventListenerTouchAllAtOnce::create());
    all->onTouchesBegan = [&seen](const std::vector<Touch*>& list, Event*) {
        for (Touch* t : list) {
            seen.push_back(t->getID());
        }
    };
    // The z of -1 puts this node below the swallower, whose listener is therefore the upper one.
    dispatcher->addEventListenerWithSceneGraphPriority(all.get(), child(scene, "under", -1));
    // The swallower takes both touches.
    dispatcher->queueTouches(engine::EventTouch::EventCode::Began, {{1, Vec2(1, 1)}, {2, Vec2(2, 2)}});
    driver.stepFrames(1);
    EXPECT_EQ(seen, (std::vector<int>{}));
    // Ends both touches so that ids 1 and 2 can begin again; a second began for a finger still
    // down would be dropped.
    dispatcher->queueTouches(engine::EventTouch::EventCode::Ended, {{1, Vec2(1, 1)}, {2, Vec2(2, 2)}});
    driver.stepFrames(1);

    auto* picky = EventListenerTouchOneByOne::create();
    picky->setSwallowTouches(true);
    picky->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 1; };
    // Clears the first swallower as well, which would otherwise go on taking both touches.
    dispatcher->removeAllEventListeners();
    dispatcher->addEventListenerWithSceneGraphPriority(picky, scene->getChildByName("swallower"));
    // Only the first touch is taken; the other reaches the all-at-once listener.
    dispatcher->addEventListenerWithSceneGraphPriority(all.get(), scene->getChildByName("under"));
    dispatcher->queueTouches(engine::EventTouch::EventCode::Began, {{1, Vec2(1, 1)}, {2, Vec2(2, 2)}});
    driver.stepFrames(1);
    // The earlier round added nothing, so the single entry comes from the second: touch 1 went to
    // the picky listener and only touch 2 was left.
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(EventDispatcherTest, TouchesCarryStartPreviousAndDelta)
{
    std::vector<std::pair<Vec2, Vec2>> moves; // (previous, delta)
    Vec2 start;
    Vec2 end;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) { moves.emplace_back(t->getPreviousLocation(), t->getDelta()); };
    listener->onTouchEnded = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        end = t->getLocation();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, scene);
    // 3/60 s is three frames, so the distance of (30, 60) is split into three moves of (10, 20).
    touches.drag(Vec2(0, 0), Vec2(30, 60), 3.0 / 60.0);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].first, Vec2(0, 0));
    EXPECT_EQ(moves[0].second, Vec2(10, 20));
    // Before the third move the finger had made two steps: 2 x (10, 20) = (20, 40).
    EXPECT_EQ(moves[2].first, Vec2(20, 40));
    EXPECT_EQ(start, Vec2(0, 0));
    EXPECT_EQ(end, Vec2(30, 60));
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, StrayPhasesAreDropped)
{
    listen(scene, "scene", true, false);
    // A move and an end for a finger that is not down must leave no trace, neither in the log nor
    // in the touch that follows.
    touches.moved(Vec2(1, 1));
    touches.ended(Vec2(1, 1));
    touches.began(Vec2(1, 1));
    touches.began(Vec2(2, 2)); // the same finger again
    touches.ended(Vec2(1, 1));
    // The second began neither restarts the touch nor spoils it: the listener hears one beginning
    // and one end.
    EXPECT_EQ(log, (std::vector<std::string>{"scene.began", "scene.ended"}));
}

// Tracking goes on so that the dispatcher knows which fingers are down when it is enabled again.
// The listener was never offered the began and so holds no claim, which is why the later end is
// not delivered to it.
TEST_F(EventDispatcherTest, WhileDisabledNothingIsDeliveredButTouchesAreTracked)
{
    listen(scene, "scene", true, false);
    dispatcher->setEnabled(false);
    touches.began(Vec2(1, 1));
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
    dispatcher->setEnabled(true);
    touches.ended(Vec2(1, 1));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, CancelAllTouchesCancelsEveryFingerDown)
{
    listen(scene, "scene", true, false);
    touches.began(Vec2(1, 1), 1);
    touches.began(Vec2(2, 2), 2);
    // No frame is stepped before the check, so the cancels have to arrive during this call, one
    // for each finger.
    dispatcher->cancelAllTouches();
    EXPECT_EQ(log, (std::vector<std::string>{"scene.began", "scene.began", "scene.cancelled", "scene.cancelled"}));
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
}

// A modal layer as the game builds one: full screen, on top, claiming and swallowing every
// touch; a button below it that claims touches on its rectangle.
TEST_F(EventDispatcherTest, AModalLayerOnTopKeepsTouchesFromWhatIsBelow)
{
    Node* button = child(scene, "button");
    button->setContentSize(engine::Size(100, 40));
    button->setPosition(Vec2(50, 50));
    auto* buttonListener = EventListenerTouchOneByOne::create();
    buttonListener->setSwallowTouches(true);
    buttonListener->onTouchBegan = [&](Touch* t, Event*) {
        Vec2 local = button->convertTouchToNodeSpace(t);
        // The dispatcher offers a touch to a listener wherever it lands, so the hit test is the
        // handler's job. The touch is first converted into the button's own space, where its
        // rectangle starts at the origin.
        bool inside = Rect(0, 0, 100, 40).containsPoint(local);
        if (inside) {
            log.push_back("button");
        }
        return inside;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(buttonListener, button);
    touches.tap(Vec2(60, 60));
    touches.tap(Vec2(500, 500));
    // Only the first tap is inside; the one at (500, 500) is far outside the rectangle and is
    // turned down.
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));

    engine::Layer* modal = engine::Layer::create();
    // Added after the button with the same z, so the layer is drawn above it and is asked first.
    scene->addChild(modal);
    listen(modal, "modal", true, true);
    log.clear();
    touches.tap(Vec2(60, 60));
    EXPECT_EQ(log, (std::vector<std::string>{"modal.began", "modal.ended"}));
    // Leaving the stage is enough to silence the modal listener; the same tap then reaches the
    // button again.
    modal->removeFromParent();
    log.clear();
    touches.tap(Vec2(60, 60));
    EXPECT_EQ(log, (std::vector<std::string>{"button"}));
}

// Counts what arrives through the layer's own handlers. It claims each touch, since otherwise the
// end would not be delivered and could not be counted.
class TouchLayer : public engine::Layer {
public:
    static TouchLayer* create() { return engine::createWithInit<TouchLayer>(); }
    bool onTouchBegan(Touch*, Event*) override
    {
        ++began;
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { ++ended; }
    void onKeyPressed(KeyCode code, Event*) override { keys.push_back(static_cast<int>(code)); }
    int began = 0;
    int ended = 0;
    std::vector<int> keys;
};

TEST_F(EventDispatcherTest, LayerHandlersThroughItsOwnListeners)
{
    TouchLayer* layer = TouchLayer::create();
    scene->addChild(layer);
    touches.tap(Vec2(1, 1));
    // Overriding the handlers is not enough: a layer hears touches only after they have been
    // switched on.
    EXPECT_EQ(layer->began, 0);
    layer->setTouchEnabled(true);
    touches.tap(Vec2(1, 1));
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->ended, 1);
    layer->setTouchEnabled(false);
    touches.tap(Vec2(1, 1));
    // Still 1 from the tap made while touches were on.
    EXPECT_EQ(layer->began, 1);

    // Keys are switched on separately, and work here although touches are off.
    layer->setKeyboardEnabled(true);
    touches.pressKey(KeyCode::Back);
    touches.pressKey(KeyCode::Menu);
    // Pins the numeric values of the key codes: 6 for Back and 18 for Menu.
    EXPECT_EQ(layer->keys, (std::vector<int>{6, 18}));
}

TEST_F(EventDispatcherTest, KeysReachEveryKeyboardListener)
{
    std::vector<std::string> keys;
    for (const char* name : {"first", "second"}) {
        auto* listener = engine::EventListenerKeyboard::create();
        // A string of its own for each round, copied into both callbacks, so each listener keeps
        // the right label after the loop moves on.
        std::string label = name;
        listener->onKeyPressed = [&keys, label](KeyCode code, Event*) {
            keys.push_back(label + " down " + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyReleased = [&keys, label](KeyCode code, Event*) {
            keys.push_back(label + " up " + std::to_string(static_cast<int>(code)));
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, child(scene, name));
    }
    touches.keyDown(KeyCode::Back);
    touches.keyUp(KeyCode::Back);
    // A key goes to both listeners, since key handlers return nothing that could claim it. The
    // later sibling is on top and hears each event first.
    EXPECT_EQ(keys, (std::vector<std::string>{"second down 6", "first down 6", "second up 6", "first up 6"}));
}

TEST_F(EventDispatcherTest, CustomEventsByNameWithUserData)
{
    std::vector<std::string> heard;
    int payload = 42;
    auto* sound = dispatcher->addCustomEventListener("PlayCCBSoundEffect", [&](engine::EventCustom* event) {
        // The event carries a bare pointer, so sender and listener have to agree on the type, here
        // int, and the value must live until the dispatch returns.
        heard.push_back(event->getEventName() + " " + std::to_string(*static_cast<int*>(event->getUserData())));
    });
    ASSERT_NE(sound, nullptr);
    dispatcher->addCustomEventListener("other", [&](engine::EventCustom*) { heard.push_back("other"); });
    // A custom event is found by its name alone, so a listener without one is refused and null
    // comes back.
    EXPECT_EQ(dispatcher->addCustomEventListener("", [](engine::EventCustom*) {}), nullptr);
    dispatcher->dispatchCustomEvent("PlayCCBSoundEffect", &payload);
    // Checked without stepping a frame: custom events are delivered during the dispatch call. The
    // listener for "other" stays silent because the names differ.
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayCCBSoundEffect 42"}));
    EXPECT_TRUE(dispatcher->hasEventListener("other"));
    dispatcher->removeCustomEventListeners("PlayCCBSoundEffect");
    dispatcher->dispatchCustomEvent("PlayCCBSoundEffect", &payload);
    dispatcher->dispatchCustomEvent("other");
    // The second dispatch of the removed name finds nobody and adds nothing, while "other" is
    // unaffected by the removal.
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayCCBSoundEffect 42", "other"}));
}

TEST_F(EventDispatcherTest, StoppingAnEventKeepsItFromLaterListeners)
{
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [this](Touch*, Event* event) {
        log.push_back("first");
        // Stopping is independent of claiming: the handler returns false, which alone would let
        // the touch go on to the listener below.
        event->stopPropagation();
        return false;
    };
    // z 1 keeps this node on top although "under" is added after it.
    dispatcher->addEventListenerWithSceneGraphPriority(first, child(scene, "top", 1));
    listen(child(scene, "under"), "under", true, false);
    touches.tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(EventDispatcherTest, BadListenersAreRefused)
{
    auto* noBegan = EventListenerTouchOneByOne::create();
    // Without an onTouchBegan handler the listener could never claim a touch, so it is not
    // accepted.
    dispatcher->addEventListenerWithSceneGraphPriority(noBegan, scene);
    dispatcher->addEventListenerWithSceneGraphPriority(nullptr, scene);
    auto* fine = EventListenerTouchOneByOne::create();
    fine->onTouchBegan = [](Touch*, Event*) { return false; };
    dispatcher->addEventListenerWithSceneGraphPriority(fine, nullptr);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
    // The refused attempt with a null node leaves the listener unregistered, so the same object
    // can still be added properly.
    dispatcher->addEventListenerWithSceneGraphPriority(fine, scene);
    dispatcher->addEventListenerWithFixedPriority(fine, 3); // already registered
    // The second registration is ignored, not counted twice: a listener can be registered only
    // once at a time.
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
}

} // namespace
