/*
 * Drives modal layers with injected taps on a running scene and checks what stays on display
 * afterwards. Most tests put a scene in place, step a frame so that it is running, show a layer
 * and then tap it, while one calls the button action directly. A listener bound to the scene
 * counts the touches that get past the layers, and small helper classes count close callbacks and
 * claimed touches. A close is recognised by the scene's displayed modal layer, the layer's parent
 * or the scene's child count.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Core/Scene/ModalBaseLayer.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/ModalLayer.h"

#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <string>
#include <vector>

namespace {

class PlainScene : public KWScene {
public:
    static PlainScene* create() { return engine::createWithInit<PlainScene>(); }
};

// Hears a modal layer's close callback, noting how many contents the layer still had.
class CloseWatcher : public engine::Ref {
public:
    bool init() { return true; }
    // Fits only callbacks whose argument is a ModalLayer, because the cast is unchecked. The size
    // is read during the call, as the layer may have dropped its contents once the call returns.
    void closed(engine::Ref* layer)
    {
        ++calls;
        contentsAtClose = static_cast<ModalLayer*>(layer)->getContentsNode().size();
    }

    int calls = 0;
    std::size_t contentsAtClose = 0;
};

// Counts the touches the base layer claims.
class CountingBaseLayer : public ModalBaseLayer {
public:
    static CountingBaseLayer* create() { return engine::createWithInit<CountingBaseLayer>(); }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override
    {
        // The base class decides and its answer is returned unchanged, so counting does not alter
        // how the touch is dispatched.
        bool claimed = ModalBaseLayer::onTouchBegan(touch, event);
        claims += claimed ? 1 : 0;
        return claimed;
    }

    int claims = 0;
};

class ModalLayerTest : public SceneTestFixture {
protected:
    ModalLayerTest() : SceneTestFixture(1.0f / 60.0f) {}

    // Counts the touches that reach the scene below every modal layer.
    void listenBelow(engine::Node* node)
    {
        // Scene graph priority ranks the listener by its node's place in the scene, so layers
        // above the node are asked first. Returning true claims the touch. The lambda holds this,
        // so it must not be called after the test object is gone.
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++_touchesBelow;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    // The button's position is relative to the layer, so the layer's own position is added. This
    // gives a screen point only while the layer is neither scaled nor rotated and its parent sits
    // at the origin.
    static engine::Vec2 closeButtonPoint(ModalLayer* layer)
    {
        return layer->getCloseButton()->getPosition() + layer->getPosition();
    }

    // Built from the driver inherited from the fixture, which exists by then because base classes
    // are constructed before members.
    testsupport::TouchInjector _touch{_driver};
    int _touchesBelow = 0;
};

TEST_F(ModalLayerTest, CoversTheScreenWithABackdropAndACloseButtonTopRight)
{
    ModalLayer* layer = ModalLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), director()->getVisibleSize());
    EXPECT_EQ(layer->getBackground()->getOpacity(), 128);
    EXPECT_EQ(layer->getBackground()->getColor(), engine::Color3B::BLACK);
    engine::ControlButton* button = layer->getCloseButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), ModalLayer::CLOSE_BUTTON_TAG);
    EXPECT_EQ(button->getCurrentTitle(), "CLOSE");
    const engine::Size& size = layer->getContentSize();
    // The button is inset by its own full size on both axes: with a layer 960 wide and a button
    // 100 wide, x would be 860.
    EXPECT_EQ(button->getPosition(),
              engine::Vec2(size.width - button->getContentSize().width, size.height - button->getContentSize().height));

    layer->setBGColor(engine::Color3B::WHITE, 200);
    EXPECT_EQ(layer->getBackground()->getOpacity(), 200);
    engine::Node* content = engine::Node::create();
    content->setTag(7);
    layer->addContentsNode(content);
    // A null content is accepted and skipped, which is why the count below stays at 1.
    layer->addContentsNode(nullptr);
    EXPECT_EQ(layer->getContentNodeByTag(7), content);
    EXPECT_EQ(layer->getContentsNode().size(), 1u);
}

TEST_F(ModalLayerTest, TheCloseButtonClosesThroughTheScenesModalStack)
{
    KWScene* scene = PlainScene::create();
    director()->runWithScene(scene);
    listenBelow(scene);
    _driver.stepFrames(1);
    ModalLayer* under = ModalLayer::create();
    // Held here so the closed layer can still be asked for its parent after the scene let it go.
    engine::RefPtr<ModalLayer> top(ModalLayer::create());
    scene->displayModalLayer(under);
    scene->displayModalLayer(top.get());
    _driver.stepFrames(1);

    _touch.tap(closeButtonPoint(top.get()));
    EXPECT_EQ(scene->getDisplayedModalLayer(), under);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(_touchesBelow, 0) << "the modal layers swallow the touch";

    // The first layer is now the one on display, so this tap tests that layer, at a point far from
    // its button near the top right corner.
    _touch.tap(engine::Vec2(10.0f, 10.0f));
    EXPECT_EQ(scene->getDisplayedModalLayer(), under) << "a tap beside the button does not close";
    EXPECT_EQ(_touchesBelow, 0);
}

TEST_F(ModalLayerTest, TheCloseButtonStillClosesALayerThatIsNotOnAnInHouseScene)
{
    // A plain engine scene keeps no modal stack, so the layer goes in as an ordinary child and
    // closing has to take it off its parent.
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    _driver.stepFrames(1);
    engine::RefPtr<CloseWatcher> watcher(engine::createWithInit<CloseWatcher>());
    ModalLayer* layer = ModalLayer::create();
    layer->addContentsNode(engine::Node::create());
    layer->setActionOfClosedModal(watcher.get(), ENGINE_CALLFUNCO_SELECTOR(CloseWatcher::closed));
    scene->addChild(layer);
    _driver.stepFrames(1);

    // The raw layer pointer is not used after this tap, since removal from the scene may free the
    // layer. The watcher is held by a RefPtr and can still be asked.
    _touch.tap(closeButtonPoint(layer));
    EXPECT_EQ(watcher->calls, 1);
    EXPECT_EQ(watcher->contentsAtClose, 1u) << "the callback runs before the contents go";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ModalLayerTest, OnlyTheCloseButtonClosesTheLayer)
{
    KWScene* scene = PlainScene::create();
    ModalLayer* layer = ModalLayer::create();
    scene->displayModalLayer(layer);
    // This button shares the title and the event type with the layer's own, so neither of them is
    // enough to close the layer.
    layer->buttonTapAction(engine::ControlButton::create("CLOSE", "Helvetica-Bold", 24.0f),
                           engine::Control::EventType::TOUCH_UP_INSIDE);
    layer->buttonTapAction(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(scene->getDisplayedModalLayer(), layer);
}

// One touch that starts at (200, 200), is dragged to the end point and is held there for the given
// time before release.
struct TapCase {
    const char* name;
    engine::Vec2 end;
    double heldSeconds;
    bool closes;
};

TEST_F(ModalLayerTest, ACloseInTapLayerClosesOnATapOnly)
{
    // The distance limit is exclusive: 219 - 200 = 19 points still closes, 20 does not. For time,
    // the cases show only that 0.1 seconds closes and 1 second does not.
    const std::vector<TapCase> cases = {
        {"a quick tap", {200.0f, 200.0f}, 0.1, true},
        {"moved 19 points", {219.0f, 200.0f}, 0.1, true},
        {"moved 20 points", {220.0f, 200.0f}, 0.1, false},
        {"held 1 second", {200.0f, 200.0f}, 1.0, false},
    };
    for (const TapCase& c : cases) {
        // Each case gets its own scene, because the layer of a case that does not close stays on
        // display and would take the next touch.
        KWScene* scene = PlainScene::create();
        director()->replaceScene(scene);
        _driver.stepFrames(1);
        ModalCloseInTapLayer* layer = ModalCloseInTapLayer::create();
        scene->displayModalLayer(layer);
        _driver.stepFrames(1);
        EXPECT_FALSE(layer->getCloseButton()->isVisible()) << c.name;
        EXPECT_FALSE(layer->getCloseButton()->isEnabled()) << c.name;

        _touch.began({200.0f, 200.0f});
        _touch.moved(c.end);
        _driver.stepSeconds(c.heldSeconds);
        _touch.ended(c.end);
        EXPECT_EQ(scene->getDisplayedModalLayer() == nullptr, c.closes) << c.name;
    }
}

TEST_F(ModalLayerTest, ABaseLayerTakesOnlyTouchesInsideItsRectangle)
{
    KWScene* scene = PlainScene::create();
    director()->runWithScene(scene);
    listenBelow(scene);
    CountingBaseLayer* layer = CountingBaseLayer::create();
    // The position is the rectangle's lower left corner, so it spans 50 to 150 on both axes: (20,
    // 20) is outside and (100, 100) inside.
    layer->setContentSize({100.0f, 100.0f});
    layer->setPosition(50.0f, 50.0f);
    scene->addChild(layer);
    _driver.stepFrames(1);

    _touch.tap({20.0f, 20.0f});
    EXPECT_EQ(layer->claims, 0);
    EXPECT_EQ(_touchesBelow, 1) << "outside the rectangle the touch goes on";
    _touch.tap({100.0f, 100.0f});
    EXPECT_EQ(layer->claims, 1);
    EXPECT_EQ(_touchesBelow, 2) << "the base layer claims but does not swallow";
}

} // namespace
