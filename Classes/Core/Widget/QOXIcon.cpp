/*
 * Gives an icon its press animation and a touch listener that forwards to the icon's own handlers.
 * The caller owns the slot holding the listener: the first enabling fills it, later switches only
 * toggle what is there, and removal takes the listener off the dispatcher.
 */
#include "Core/Widget/QOXIcon.h"

#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

QOXIcon::~QOXIcon() = default;

void QOXIcon::runPressScale(int actionTag, const engine::Vec2& baseScale, float factor)
{
    // A scaling still running under this tag would compete with the new one.
    stopActionByTag(actionTag);
    const float duration = static_cast<float>(engine::Director::getInstance()->getAnimationInterval() * 2.0);
    // The target comes from the base scale, not the current one, so repeated presses do not add
    // up: base 0.5 with factor 1.2 always ends at 0.6. It takes two frames.
    engine::ScaleTo* scale = engine::ScaleTo::create(duration, baseScale.x * factor, baseScale.y * factor);
    if (scale == nullptr) {
        return;
    }
    scale->setTag(actionTag);
    runAction(scale);
}

engine::EventListenerTouchOneByOne* QOXIcon::addOwnTouchListener(bool swallow)
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        return nullptr;
    }
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    listener->setSwallowTouches(swallow);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

// The swallow flag counts only when the listener is created; disabling an empty slot does nothing.
void QOXIcon::switchOwnTouchListener(engine::RefPtr<engine::EventListenerTouchOneByOne>& listener, bool enabled,
                                     bool swallow)
{
    if (listener) {
        listener->setEnabled(enabled);
        return;
    }
    if (enabled) {
        listener = addOwnTouchListener(swallow);
    }
}

void QOXIcon::removeOwnTouchListener(engine::RefPtr<engine::EventListenerTouchOneByOne>& listener)
{
    if (!listener) {
        return;
    }
    // Disabled first, so it stays silent even without a dispatcher.
    listener->setEnabled(false);
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->removeEventListener(listener.get());
    }
}
