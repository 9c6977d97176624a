/*
 * Keeps one flat list of listeners and, for each event, builds a sorted copy of those whose id
 * matches, then calls their handlers in that order. Platform input waits in a queue and is later
 * turned into stack events that take the same path as direct dispatches. Removal first clears a
 * listener's registered flag; the list is compacted only when no dispatch is running. Touches live
 * in a map by finger id from began until ended or cancelled, and one-by-one listeners remember the
 * ones they claimed.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Sort key of a node: global z decides first, the position in the draw walk breaks ties.
struct DrawRank {
    float globalZ = 0.0f;
    std::size_t order = 0;
};

// Numbers the nodes of the tree in draw order (children below z 0, the node, the others).
void rankNodes(Node* node, std::unordered_map<const Node*, DrawRank>& ranks, std::size_t& counter)
{
    // Relies on the children being sorted by local z, as the first loop stops at the first one
    // that is not negative. Leaf children with z -1, 0 and 2 under a root get 0, 2 and 3, and the
    // root itself gets 1.
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        rankNodes(children[i], ranks, counter);
    }
    // The counter is shared by reference through the recursion, so each node of the tree gets its
    // own number.
    ranks[node] = DrawRank{node->getGlobalZOrder(), counter++};
    for (; i < children.size(); ++i) {
        rankNodes(children[i], ranks, counter);
    }
}

} // namespace

// Gives back the reference held on each listener and on each finger still down. Clearing the flag
// lets a listener that is kept alive elsewhere be registered again.
EventDispatcher::~EventDispatcher()
{
    for (EventListener* listener : _listeners) {
        listener->setRegistered(false);
        listener->release();
    }
    for (auto& [id, touch] : _activeTouches) {
        touch->release();
    }
}

// Common gate of both add calls. On success the listener is retained, flagged and appended, so
// list order is registration order. On false the listener is untouched, and the callers must leave
// its node and priority alone too.
bool EventDispatcher::addListener(EventListener* listener)
{
    if (listener == nullptr) {
        Log::error("EventDispatcher", "cannot add a null listener");
        return false;
    }
    if (listener->isRegistered()) {
        Log::error("EventDispatcher", "the listener is already registered");
        return false;
    }
    if (!listener->checkAvailable()) {
        return false;
    }
    listener->retain();
    listener->setRegistered(true);
    _listeners.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (node == nullptr) {
        Log::error("EventDispatcher", "a scene-graph listener needs a node");
        return;
    }
    if (!addListener(listener)) {
        return;
    }
    // Set only after the gate, so that a refused listener which is already registered keeps its
    // node and priority.
    listener->setAssociatedNode(node);
    listener->setFixedPriority(0);
    // A listener added before its node runs starts paused and stays silent until its paused flag
    // is cleared, for instance by resumeEventListenersForTarget.
    listener->setPaused(!node->isRunning());
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (fixedPriority == 0) {
        Log::error("EventDispatcher", "fixed priority 0 is kept for scene-graph listeners");
        return;
    }
    if (!addListener(listener)) {
        return;
    }
    // The null node is what marks a fixed-priority listener for sortedListeners and setPriority.
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(fixedPriority);
    listener->setPaused(false);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (listener == nullptr) {
        return nullptr;
    }
    // The dispatcher's own reference keeps the autoreleased listener alive, so the returned
    // pointer is borrowed and holds until the listener is removed.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// First half of a removal. The flag silences the listener at once, because isHearing is asked
// before each call, while the list entry and its reference stay until purgeUnregistered. A second
// call does nothing.
void EventDispatcher::unregister(EventListener* listener)
{
    if (!listener->isRegistered()) {
        return;
    }
    listener->setRegistered(false);
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        // Old claims must not survive into a later registration of the same listener.
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches().clear();
    }
}

// Second half of a removal: erases the flagged entries and gives back their references. It is put
// off while a dispatch is on the stack; each dispatch calls it on its way out, and the outermost
// one finds the depth at 0.
void EventDispatcher::purgeUnregistered()
{
    if (_dispatchDepth > 0) {
        return;
    }
    std::vector<EventListener*> dropped;
    std::erase_if(_listeners, [&dropped](EventListener* listener) {
        if (listener->isRegistered()) {
            return false;
        }
        dropped.push_back(listener);
        return true;
    });
    // Released after the list is settled: a listener's handlers may own the last reference of
    // objects whose destructors call back into the dispatcher.
    for (EventListener* listener : dropped) {
        // A listener that outlives its removal must not keep pointing at a node that may be gone.
        listener->setAssociatedNode(nullptr);
        listener->release();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr) {
        return;
    }
    // A pointer that is not in the list is only compared, not dereferenced, so removing an unknown
    // listener is a quiet no-op.
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) {
        return;
    }
    unregister(listener);
    purgeUnregistered();
}

void EventDispatcher::collectTargets(Node* node, bool recursive, std::vector<Node*>& out) const
{
    out.push_back(node);
    if (!recursive) {
        return;
    }
    for (Node* child : node->getChildren()) {
        collectTargets(child, true, out);
    }
}

// Each listener's node is searched linearly among the targets, so the cost grows with listeners
// times subtree size. The result may hold entries that are unregistered but not yet purged;
// unregister skips those.
std::vector<EventListener*> EventDispatcher::listenersOfTarget(Node* target, bool recursive) const
{
    std::vector<Node*> targets;
    collectTargets(target, recursive, targets);
    std::vector<EventListener*> found;
    for (EventListener* listener : _listeners) {
        if (listener->getAssociatedNode() != nullptr &&
            std::find(targets.begin(), targets.end(), listener->getAssociatedNode()) != targets.end()) {
            found.push_back(listener);
        }
    }
    return found;
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    if (target == nullptr) {
        return;
    }
    for (EventListener* listener : listenersOfTarget(target, recursive)) {
        unregister(listener);
    }
    purgeUnregistered();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    // unregister only changes flags, so this loop over the list stays valid; the purge, which
    // erases entries, has to wait until after it.
    for (EventListener* listener : _listeners) {
        if (listener->getType() == type) {
            unregister(listener);
        }
    }
    purgeUnregistered();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    for (EventListener* listener : _listeners) {
        // The type is tested as well, so that an event name equal to a built-in listener id does
        // not remove touch or key listeners.
        if (listener->getType() == EventListener::Type::Custom && listener->getListenerId() == eventName) {
            unregister(listener);
        }
    }
    purgeUnregistered();
}

void EventDispatcher::removeAllEventListeners()
{
    for (EventListener* listener : _listeners) {
        unregister(listener);
    }
    purgeUnregistered();
}

// Only the flag changes: registration and claimed touches stay. A one-by-one listener paused while
// it holds a touch misses the phases sent meanwhile, but hears later ones if it is resumed before
// the touch ends.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    if (target == nullptr) {
        return;
    }
    for (EventListener* listener : listenersOfTarget(target, recursive)) {
        listener->setPaused(true);
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    if (target == nullptr) {
        return;
    }
    for (EventListener* listener : listenersOfTarget(target, recursive)) {
        listener->setPaused(false);
    }
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Scene-graph listeners are refused because their place comes from the draw order; their fixed
    // priority is not read when sorting.
    if (listener == nullptr || !listener->isRegistered() || listener->getAssociatedNode() != nullptr) {
        Log::error("EventDispatcher", "setPriority applies to registered fixed-priority listeners");
        return;
    }
    if (fixedPriority == 0) {
        Log::error("EventDispatcher", "fixed priority 0 is kept for scene-graph listeners");
        return;
    }
    // No re-sort is needed, as the order is built anew for each event; an order already built for
    // a running dispatch keeps the old place.
    listener->setFixedPriority(fixedPriority);
}

// Asked right before each listener's turn, not when the order is built, so that removing,
// disabling or pausing a listener in a handler already counts for the rest of the same event.
bool EventDispatcher::isHearing(const EventListener* listener)
{
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

// Splits the matching listeners into three groups, sorts each and joins them. Fixed priorities 3,
// -1 and -5 plus two scene-graph listeners come out as -5, -1, upper node, lower node, 3. The
// returned references keep a listener alive even if a handler removes it.
std::vector<RefPtr<EventListener>> EventDispatcher::sortedListeners(const std::string& listenerId) const
{
    std::vector<EventListener*> below;
    std::vector<EventListener*> graph;
    std::vector<EventListener*> above;
    for (EventListener* listener : _listeners) {
        if (!listener->isRegistered() || listener->getListenerId() != listenerId) {
            continue;
        }
        if (listener->getAssociatedNode() != nullptr) {
            graph.push_back(listener);
        } else if (listener->getFixedPriority() < 0) {
            below.push_back(listener);
        } else {
            above.push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* l, const EventListener* r) {
        return l->getFixedPriority() < r->getFixedPriority();
    };
    // The sorts must be stable: equal priorities keep registration order.
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);

    if (!graph.empty()) {
        // The tree is walked again for each event that has scene-graph listeners, so changes to z
        // order or parents need no notification.
        std::unordered_map<const Node*, DrawRank> ranks;
        std::size_t counter = 0;
        // Without a running scene the map stays empty, and the erase below drops the whole
        // scene-graph group.
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            rankNodes(scene, ranks, counter);
        }
        // Listeners of nodes outside the running scene are not heard.
        std::erase_if(graph, [&ranks](const EventListener* l) { return ranks.count(l->getAssociatedNode()) == 0; });
        // The erase above guarantees that at() finds both nodes. Global z 1 with order 2 goes
        // before global z 0 with order 9; at equal global z, order 9 goes before order 2.
        std::stable_sort(graph.begin(), graph.end(), [&ranks](const EventListener* l, const EventListener* r) {
            const DrawRank& a = ranks.at(l->getAssociatedNode());
            const DrawRank& b = ranks.at(r->getAssociatedNode());
            if (a.globalZ != b.globalZ) {
                return a.globalZ > b.globalZ;
            }
            return a.order > b.order;
        });
    }

    std::vector<RefPtr<EventListener>> result;
    result.reserve(below.size() + graph.size() + above.size());
    for (auto* list : {&below, &graph, &above}) {
        for (EventListener* listener : *list) {
            result.emplace_back(listener);
        }
    }
    return result;
}

// Runs the handlers before returning, also when called from inside another handler. While the
// dispatcher is disabled the event is dropped, not kept for later.
void EventDispatcher::dispatchEvent(Event* event)
{
    if (event == nullptr || !_enabled) {
        return;
    }
    // The type tag alone picks the casts here and below, so an event's type must match its class.
    if (event->getType() == Event::Type::Touch) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    std::string listenerId;
    if (event->getType() == Event::Type::Keyboard) {
        listenerId = EventListenerKeyboard::LISTENER_ID;
    } else {
        listenerId = static_cast<EventCustom*>(event)->getEventName();
    }
    // Raised before any handler can run, so that entries removed by handlers stay in the list
    // until the outermost dispatch ends.
    ++_dispatchDepth;
    // The sorted copy lives for the whole loop; a listener added by a handler is not in it and
    // waits for the next event.
    for (const RefPtr<EventListener>& listener : sortedListeners(listenerId)) {
        if (!isHearing(listener.get())) {
            continue;
        }
        event->setCurrentTarget(listener->getAssociatedNode());
        if (event->getType() == Event::Type::Keyboard) {
            auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
            auto* keyEvent = static_cast<EventKeyboard*>(event);
            const auto& handler = keyEvent->isPressed() ? keyListener->onKeyPressed : keyListener->onKeyReleased;
            if (handler) {
                // The copy is called, not the member, because the handler may replace or clear the
                // listener's own function while it runs.
                auto copy = handler;
                copy(keyEvent->getKeyCode(), event);
            }
        } else {
            auto copy = static_cast<EventListenerCustom*>(listener.get())->onCustomEvent;
            if (copy) {
                copy(static_cast<EventCustom*>(event));
            }
        }
        if (event->isStopped()) {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
    --_dispatchDepth;
    purgeUnregistered();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    EventCustom event(eventName);
    event.setUserData(userData);
    // The event lives on the stack: it is never autoreleased or retained past this call.
    dispatchEvent(&event);
}

// Returns true when the touch must be kept from the listeners after this one. A listener gets
// moved, ended and cancelled only for touches it claimed by returning true from onTouchBegan; for
// others no handler is called and the result is false.
bool EventDispatcher::dispatchOneTouch(EventListener* base, Touch* touch, EventTouch* event)
{
    auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
    std::vector<Touch*>& claimed = listener->claimedTouches();
    bool isClaimed = false;
    event->setCurrentTarget(listener->getAssociatedNode());
    if (event->getEventCode() == EventTouch::EventCode::Began) {
        auto began = listener->onTouchBegan;
        isClaimed = began && began(touch, event);
        // The handler may have removed its own listener; a claim recorded now would undo the
        // clearing done by unregister.
        if (isClaimed && listener->isRegistered()) {
            claimed.push_back(touch);
        }
    } else {
        // Matching by pointer works because one Touch object serves a finger from began to its
        // end.
        auto it = std::find(claimed.begin(), claimed.end(), touch);
        if (it != claimed.end()) {
            isClaimed = true;
            std::function<void(Touch*, Event*)> handler;
            switch (event->getEventCode()) {
            case EventTouch::EventCode::Moved:
                handler = listener->onTouchMoved;
                break;
            case EventTouch::EventCode::Ended:
                handler = listener->onTouchEnded;
                // Erased before the handler runs, since a handler that removes the listener clears
                // this vector and would leave the iterator invalid.
                claimed.erase(it);
                break;
            case EventTouch::EventCode::Cancelled:
                handler = listener->onTouchCancelled;
                claimed.erase(it);
                break;
            case EventTouch::EventCode::Began:
                break;
            }
            if (handler) {
                handler(touch, event);
            }
        }
    }
    // The swallow flag is read now, after the handler, so a handler may change it mid-touch.
    return isClaimed && listener->isRegistered() && listener->isSwallowTouches();
}

// Works in two passes: each touch goes through the one-by-one listeners alone, then the
// all-at-once listeners get what is left as one batch. If fingers 1 and 2 go down and a swallowing
// listener claims finger 1, the second pass delivers only finger 2.
void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    ++_dispatchDepth;
    // Both orders are fixed before the first handler runs, so a listener added during the first
    // pass is not heard in the second.
    std::vector<RefPtr<EventListener>> oneByOne = sortedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    std::vector<RefPtr<EventListener>> allAtOnce = sortedListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    // Swallowed touches are erased from this copy while the loop walks the event's own list.
    std::vector<Touch*> remaining = event->getTouches();

    for (Touch* touch : event->getTouches()) {
        // A stop ends the event for the remaining fingers and the second pass too, whereas a
        // swallow ends only the current touch's round.
        if (event->isStopped()) {
            break;
        }
        for (const RefPtr<EventListener>& listener : oneByOne) {
            if (!isHearing(listener.get())) {
                continue;
            }
            bool swallowed = dispatchOneTouch(listener.get(), touch, event);
            if (event->isStopped()) {
                break;
            }
            if (swallowed) {
                std::erase(remaining, touch);
                break;
            }
        }
    }

    // When every touch was swallowed the second pass is skipped, so no handler is called with an
    // empty list.
    if (!event->isStopped() && !remaining.empty()) {
        for (const RefPtr<EventListener>& base : allAtOnce) {
            if (!isHearing(base.get())) {
                continue;
            }
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base.get());
            event->setCurrentTarget(listener->getAssociatedNode());
            std::function<void(const std::vector<Touch*>&, Event*)> handler;
            switch (event->getEventCode()) {
            case EventTouch::EventCode::Began:
                handler = listener->onTouchesBegan;
                break;
            case EventTouch::EventCode::Moved:
                handler = listener->onTouchesMoved;
                break;
            case EventTouch::EventCode::Ended:
                handler = listener->onTouchesEnded;
                break;
            case EventTouch::EventCode::Cancelled:
                handler = listener->onTouchesCancelled;
                break;
            }
            if (handler) {
                handler(remaining, event);
            }
            if (event->isStopped()) {
                break;
            }
        }
    }
    event->setCurrentTarget(nullptr);
    --_dispatchDepth;
    purgeUnregistered();
}

void EventDispatcher::queueTouch(EventTouch::EventCode phase, int id, const Vec2& location)
{
    queueTouches(phase, {{id, location}});
}

void EventDispatcher::queueTouches(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& touches)
{
    if (touches.empty()) {
        return;
    }
    QueuedInput input;
    input.phase = phase;
    input.touches = touches;
    _queue.push_back(std::move(input));
}

void EventDispatcher::queueKey(KeyCode code, bool pressed)
{
    QueuedInput input;
    // This flag tells dispatchQueuedInput which fields count; phase and touches keep their
    // defaults for a key.
    input.isKey = true;
    input.key = code;
    input.pressed = pressed;
    _queue.push_back(std::move(input));
}

void EventDispatcher::dispatchQueuedInput()
{
    if (_queue.empty()) {
        return;
    }
    std::vector<QueuedInput> queue;
    // The swap empties the member first, so input queued by a handler collects there and neither
    // disturbs this loop nor runs in it.
    queue.swap(_queue);
    // A handler may drop the last outside reference to the dispatcher; this one keeps it alive
    // until the loop is done.
    RefPtr<EventDispatcher> keepAlive(this);
    for (const QueuedInput& input : queue) {
        if (input.isKey) {
            dispatchKey(input.key, input.pressed);
        } else {
            dispatchTouches(input.phase, input.touches);
        }
    }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed)
{
    EventKeyboard event(code, pressed);
    dispatchEvent(&event);
}

// Maps finger ids to Touch objects, sends them as one event, then clears leftover claims. The map
// is updated before the dispatch and even while disabled, so a finger lifted during a scene change
// does not stay down. In an ended handler getActiveTouch therefore already returns null for that
// finger.
void EventDispatcher::dispatchTouches(EventTouch::EventCode phase, const std::vector<std::pair<int, Vec2>>& points)
{
    std::vector<RefPtr<Touch>> touches;
    for (const auto& [id, location] : points) {
        auto it = _activeTouches.find(id);
        if (phase == EventTouch::EventCode::Began) {
            // Only the refused point is skipped; the rest of the batch still goes out.
            if (it != _activeTouches.end()) {
                Log::error("EventDispatcher", "touch began for a finger that is already down; dropped");
                continue;
            }
            auto* touch = new Touch;
            touch->setTouchInfo(id, location);
            // The map takes over the reference that comes with new; it is given back when the
            // touch ends or is cancelled, or in the destructor.
            _activeTouches[id] = touch;
            touches.emplace_back(touch);
            continue;
        }
        if (it == _activeTouches.end()) {
            Log::error("EventDispatcher", "touch moved or ended for a finger that is not down; dropped");
            continue;
        }
        it->second->moveTo(location);
        touches.emplace_back(it->second);
        if (phase == EventTouch::EventCode::Ended || phase == EventTouch::EventCode::Cancelled) {
            // The RefPtr in `touches` keeps it for the dispatch.
            it->second->release();
            _activeTouches.erase(it);
        }
    }
    // Happens when the batch was empty or every point was refused.
    if (touches.empty()) {
        return;
    }
    EventTouch event;
    event.setEventCode(phase);
    // Plain pointers for the event; the references in `touches` keep them valid up to the end of
    // this method.
    std::vector<Touch*> raw;
    for (const RefPtr<Touch>& touch : touches) {
        raw.push_back(touch.get());
    }
    event.setTouches(raw);
    dispatchEvent(&event);

    if (phase == EventTouch::EventCode::Ended || phase == EventTouch::EventCode::Cancelled) {
        // A listener that was disabled or paused while holding the touch never heard its end;
        // forget the touch so no listener keeps a pointer to it.
        for (EventListener* listener : _listeners) {
            // The cast below holds only for this type, the one whose claims outlast an event.
            if (listener->getType() != EventListener::Type::TouchOneByOne) {
                continue;
            }
            auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches();
            for (Touch* touch : raw) {
                std::erase(claimed, touch);
            }
        }
    }
}

void EventDispatcher::cancelAllTouches()
{
    // Ids and positions are copied first, because dispatchTouches erases from the map. All fingers
    // go out in one event at their last location; with none down nothing is sent.
    std::vector<std::pair<int, Vec2>> points;
    for (const auto& [id, touch] : _activeTouches) {
        points.emplace_back(id, touch->getLocation());
    }
    dispatchTouches(EventTouch::EventCode::Cancelled, points);
}

// The pointer is borrowed: the map drops its reference when the finger is lifted or cancelled, so
// a caller that needs it longer must retain it.
Touch* EventDispatcher::getActiveTouch(int id) const
{
    auto it = _activeTouches.find(id);
    return it == _activeTouches.end() ? nullptr : it->second;
}

// Counts flags instead of taking the list size, since listeners removed during a dispatch stay in
// the list until it ends.
std::size_t EventDispatcher::getListenerCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const EventListener* l) { return l->isRegistered(); }));
}

// Disabled and paused listeners count too, so true does not mean that an event would be heard now.
bool EventDispatcher::hasEventListener(const std::string& listenerId) const
{
    return std::any_of(_listeners.begin(), _listeners.end(), [&listenerId](const EventListener* l) {
        return l->isRegistered() && l->getListenerId() == listenerId;
    });
}

} // namespace engine
