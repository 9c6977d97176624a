#pragma once

#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/ui/Control.h"

#include <string>

namespace engine {
class ControlButton;
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// What the contents layer of every result direction shares: it runs a material half (a layout
// that plays its own "start") and a result half, held from its creation and added when its turn
// comes; without a material half the result starts at once, and without a result half the
// direction is done at once. It takes every touch on the scene,
// carries the skip button (presses closer than half a second on the scene's touch time are
// ignored), keeps the back and menu keys from doing anything, and once its direction has reached
// its last state, the next touch or skip press follows the record's result URL into the web scene.
// A result URL that may not be followed (a direction leads back to the pages: it starts no battle)
// ends, as an unreadable reply does, in the contact alert.
class ResultDirectionLayer : public KWLayer, public KWCCBAnimationManagerDelegate, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kSkipFolder = "phtml/img/swf/common";
    static constexpr const char* kSkipFile = "skip.png";
    static constexpr int kSkipZOrder = 10000;
    static constexpr int kSkipDebounceMilliseconds = 500;
    static constexpr float kSkipInset = 0.7f;

    ~ResultDirectionLayer() override;

    // The material half as a child and the result half held (once), the touches, the skip button
    // and the keys, then the engine's enter.
    void onEnter() override;
    // Stops observing keys and drops its touch listener after the engine's exit.
    void onExit() override;

    // Claims every touch, so nothing under the direction reacts.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Leaves once the last state is set; nothing before.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // The keys do nothing during the direction.
    void keyClick(int key) override;

    // The notice of the layer's own layout: the two-argument form with this layer as node.
    void completedAnimationSequenceNamed(const char* name) override;
    // The direction's own handling, then the notice goes up unchanged.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    void onPressButtonToSkip(engine::Ref* sender, engine::Control::EventType event);

    // 1 once the direction has reached its last state.
    int getLastState() const { return _lastState; }
    engine::ControlButton* getSkipButton() const { return _skipButton; }

protected:
    ResultDirectionLayer() = default;

    void setLastState(int state) { _lastState = state; }

    // The material half, autoreleased; null for none.
    virtual engine::Node* createMaterialNode() = 0;
    // The result half, autoreleased; null for none.
    virtual engine::Node* createResultNode() = 0;
    engine::Node* materialNode() const { return _materialNode; }
    engine::Node* resultNode() const { return _resultNode; }
    void setMaterialNode(engine::Node* node) { _materialNode = node; }
    // Held until this layer goes.
    void setResultNode(engine::Node* node);
    // Takes the material half off the screen and forgets it.
    void removeMaterialNode();
    // Adds the result half when it is not shown yet; without one the direction is done.
    void showResultNode();

    // A completion of a node of the direction, before it goes up.
    virtual void handleCompletion(const std::string& name, engine::Node* node) = 0;
    // A skip press before the last state.
    virtual void skipDirection() = 0;
    // Whether this layer carries the common skip button; a direction whose layouts bring their
    // own skip buttons goes without it.
    virtual bool showsSkipButton() const { return true; }
    // The record's result URL.
    virtual std::string resultUrl() const = 0;

private:
    void setUpTouchesSkipAndKeys();
    void addSkipButton();
    void leave();

    engine::Node* _materialNode = nullptr;
    engine::Node* _resultNode = nullptr;
    bool _entered = false;
    engine::ControlButton* _skipButton = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    int _lastState = 0;
    bool _left = false;
};
