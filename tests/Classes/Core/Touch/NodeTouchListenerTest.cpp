/*
 * Checks that NodeTouchListener passes each touch phase to a layer's own handlers without taking
 * the touch from the layers below. Two recording layers lie on top of each other: the lower one
 * takes touches by itself, the upper one hears them only through the listener. Equal records on
 * both show that the touch went on, and removing the listener must silence the upper layer alone.
 */
#include "Classes/Core/Widget/WidgetStage.h"

#include "Core/Touch/NodeTouchListener.h"

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// A layer that writes down each phase its own handlers hear, claiming every touch.
class PhaseLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PhaseLayer)

    bool onTouchBegan(engine::Touch*, engine::Event*) override
    {
        heard.push_back("began");
        // Claiming the touch is what makes the later phases arrive. The lower layer would
        // otherwise hear nothing after "began".
        return true;
    }
    void onTouchMoved(engine::Touch*, engine::Event*) override { heard.push_back("moved"); }
    void onTouchEnded(engine::Touch*, engine::Event*) override { heard.push_back("ended"); }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { heard.push_back("cancelled"); }

    std::vector<std::string> heard;
};

class NodeTouchListenerTest : public widgettest::WidgetStage {};

TEST_F(NodeTouchListenerTest, AWatchingLayerHearsEveryPhaseAndLetsTheTouchGoOn)
{
    // The layer below swallows what it claims; the watching layer on top must not take it away.
    PhaseLayer* below = PhaseLayer::create();
    below->setTouchEnabled(true);
    scene->addChild(below);
    PhaseLayer* watcher = PhaseLayer::create();
    scene->addChild(watcher);
    NodeTouchListener listener;
    listener.watch(watcher);
    // Watching the same layer again must not register it twice, or each phase would appear double
    // in its record.
    listener.watch(watcher);
    ASSERT_TRUE(listener.isRegistered());

    fingers.began(Vec2(100, 100));
    fingers.moved(Vec2(120, 100));
    fingers.ended(Vec2(120, 100));
    fingers.began(Vec2(100, 100));
    fingers.cancelled(Vec2(100, 100));
    const std::vector<std::string> all = {"began", "moved", "ended", "began", "cancelled"};
    EXPECT_EQ(watcher->heard, all);
    EXPECT_EQ(below->heard, all);

    listener.remove(watcher);
    EXPECT_FALSE(listener.isRegistered());
    fingers.tap(Vec2(100, 100));
    EXPECT_EQ(watcher->heard, all);
    // The tap adds "began" and "ended" to the lower layer, 5 + 2 = 7 entries, while the watcher
    // stays at 5.
    EXPECT_EQ(below->heard.size(), all.size() + 2);
}

TEST_F(NodeTouchListenerTest, WatchingNothingRegistersNothing)
{
    NodeTouchListener listener;
    // Null is accepted and leaves the listener unregistered.
    listener.watch(nullptr);
    EXPECT_FALSE(listener.isRegistered());
}

} // namespace
