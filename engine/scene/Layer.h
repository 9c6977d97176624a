#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Event;
class EventListener;
class EventListenerKeyboard;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
enum class KeyCode;

// A full-screen container (content size = the director's visible size, position at its
// bottom-left corner) that can take touches and keys through its own virtual handlers.
// setTouchEnabled(true) registers one listener with scene-graph priority for this layer, calling
// the onTouch... handlers (one by one) or the onTouches... handlers (all at once);
// setKeyboardEnabled(true) does the same for keys. Screens that register their own listeners
// with the event dispatcher need none of this.
class Layer : public Node {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    Layer() = default;
    bool init() override;
    ~Layer() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // Takes effect at once, re-registering the listener when touches are enabled.
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return _touchMode; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return _swallowsTouches; }

    // The default began handler claims nothing; a layer that takes touches overrides it.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return _keyboardEnabled; }
    virtual void onKeyPressed(KeyCode code, Event* event);
    virtual void onKeyReleased(KeyCode code, Event* event);

    std::string getDumpClassName() const override { return "Layer"; }

private:
    void registerTouchListener();
    void unregisterTouchListener();

    bool _touchEnabled = false;
    TouchMode _touchMode = TouchMode::OneByOne;
    bool _swallowsTouches = true;
    EventListener* _touchListener = nullptr;
    bool _keyboardEnabled = false;
    EventListener* _keyboardListener = nullptr;
};

} // namespace engine
