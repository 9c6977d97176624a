/*
 * Gives a node optional touch and key input by owning up to one touch listener and one keyboard
 * listener. The listeners' lambdas forward to virtual handlers of this object, so a subclass takes
 * input by overriding handlers. The setters keep flags and listeners in step: turning input on
 * builds a listener from the stored settings and registers it, turning it off removes and releases
 * it. The destructor does the same for whatever is left.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

Layer* Layer::create()
{
    return createWithInit<Layer>();
}

// The listeners' lambdas hold a raw this, so they must leave the dispatcher before the object is
// gone.
Layer::~Layer()
{
    unregisterTouchListener();
    if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener);
        _keyboardListener->release();
        _keyboardListener = nullptr;
    }
}

bool Layer::init()
{
    if (!Node::init()) {
        return false;
    }
    // The centre anchor stays the pivot for scale and rotation while the position names the
    // bottom-left corner: for an 800 by 600 layer at (0, 0), the anchor offset (400, 300) is added
    // to the position and taken off again, leaving a shift of 0.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Layer::registerTouchListener()
{
    // Dropping the old listener first keeps a change of mode from leaving two of them calling this
    // layer.
    unregisterTouchListener();
    if (_touchMode == TouchMode::OneByOne) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(_swallowsTouches);
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        _touchListener = listener;
    } else {
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        listener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        listener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        _touchListener = listener;
    }
    // Retained because the pointer is used later to update or remove the listener;
    // unregisterTouchListener gives this reference back.
    _touchListener->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Layer::unregisterTouchListener()
{
    if (_touchListener == nullptr) {
        return;
    }
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
    _touchListener = nullptr;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (_touchEnabled == enabled) {
        return;
    }
    _touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
    }
}

void Layer::setTouchMode(TouchMode mode)
{
    if (_touchMode == mode) {
        return;
    }
    _touchMode = mode;
    // With touches off only the mode is stored; the next setTouchEnabled(true) reads it.
    if (_touchEnabled) {
        registerTouchListener();
    }
}

void Layer::setSwallowsTouches(bool swallows)
{
    _swallowsTouches = swallows;
    // The type check makes the downcast valid, since the listener may be an all-at-once one.
    // Without a matching listener the flag waits for the next registration.
    if (_touchListener && _touchListener->getType() == EventListener::Type::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne*>(_touchListener)->setSwallowTouches(swallows);
    }
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::onTouchMoved(Touch*, Event*)
{
}

void Layer::onTouchEnded(Touch*, Event*)
{
}

void Layer::onTouchCancelled(Touch*, Event*)
{
}

void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*)
{
}

void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*)
{
}

void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*)
{
}

void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*)
{
}

void Layer::setKeyboardEnabled(bool enabled)
{
    if (_keyboardEnabled == enabled) {
        return;
    }
    _keyboardEnabled = enabled;
    if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener);
        _keyboardListener->release();
        _keyboardListener = nullptr;
    }
    if (!enabled) {
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode code, Event* e) { onKeyPressed(code, e); };
    listener->onKeyReleased = [this](KeyCode code, Event* e) { onKeyReleased(code, e); };
    listener->retain();
    _keyboardListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Layer::onKeyPressed(KeyCode, Event*)
{
}

void Layer::onKeyReleased(KeyCode, Event*)
{
}

} // namespace engine
