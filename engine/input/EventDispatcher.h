#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventTouch.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class EventCustom;
class EventListenerCustom;
class Node;
class Touch;

// Hands touches, keys and custom events to listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then scene-graph listeners in the
// running scene from the node drawn on top to the one drawn at the bottom (higher global z first,
// then reverse draw order; listeners of one node in registration order), then fixed priorities
// above 0. Scene-graph listeners are heard only while their node is running and not paused;
// visibility does not matter.
//
// Input from the platform (or from a test's TouchInjector) is queued with queueTouch/queueKey
// and dispatched in the frame loop's input phase (dispatchQueuedInput, called by
// Director::mainLoop), in the order it was queued. The dispatch... calls deliver at once.
//
// Listeners may be added or removed from inside a handler: one added is heard from the next event
// on, one removed is not heard again, even later in the same event. While the dispatcher is
// disabled (scene transitions disable it) nothing is delivered, but touches are still tracked.
class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    // Each refuses a null or already registered listener, or one without the handlers it needs,
    // with a log line. The dispatcher holds one reference on each listener.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is kept for scene-graph listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener with fixed priority 1; returns it (null on bad arguments).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    // Every scene-graph listener of the node (and of its descendants when recursive).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void setPriority(EventListener* listener, int fixedPriority);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Delivers the event now, to the listeners of its kind.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // ---- input ------------------------------------------------------------------------------
    // Touches by finger id at scene coordinates. A began with an id already down, or another
    // phase with an id that is not down, is dropped with a log line.
    void queueTouch(EventTouch::EventCode phase, int id, const Vec2& location);
    void queueTouches(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& touches);
    void queueKey(KeyCode code, bool pressed);
    std::size_t getQueuedInputCount() const { return _queue.size(); }
    // Delivers every queued input; input queued by a handler waits for the next call.
    void dispatchQueuedInput();
    // Immediate forms of the queue calls.
    void dispatchTouches(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& touches);
    void dispatchKey(KeyCode code, bool pressed);
    // Cancels every finger that is down (the application went to the background).
    void cancelAllTouches();
    std::size_t getActiveTouchCount() const { return _activeTouches.size(); }
    // The touch of a finger that is down, or null.
    Touch* getActiveTouch(int id) const;

    std::size_t getListenerCount() const;
    bool hasEventListener(const std::string& listenerId) const;

private:
    struct QueuedInput {
        bool isKey = false;
        EventTouch::EventCode phase = EventTouch::EventCode::Began;
        std::vector<std::pair<int, Vec2>> touches;
        KeyCode key = KeyCode::None;
        bool pressed = false;
    };

    bool addListener(EventListener* listener);
    void unregister(EventListener* listener);
    void purgeUnregistered();
    // The registered listeners with that id in dispatch order, each retained for the dispatch.
    std::vector<RefPtr<EventListener>> sortedListeners(const std::string& listenerId) const;
    static bool isHearing(const EventListener* listener);
    void dispatchTouchEvent(EventTouch* event);
    bool dispatchOneTouch(EventListener* listener, Touch* touch, EventTouch* event);
    void collectTargets(Node* node, bool recursive, std::vector<Node*>& out) const;
    // The listeners tied to the target (and, when recursive, to its descendants), in list order.
    std::vector<EventListener*> listenersOfTarget(Node* target, bool recursive) const;

    bool _enabled = true;
    int _dispatchDepth = 0;
    std::vector<EventListener*> _listeners;
    std::vector<QueuedInput> _queue;
    std::map<int, Touch*> _activeTouches;
};

} // namespace engine
