/*
 * Calls per-frame updates in priority order and then the interval timers, grouped by target, with
 * dt multiplied by the time scale. While a pass runs, removing an entry just marks it and new
 * entries are appended, so indices and pointers in use stay valid; purgeRemoved deletes and sorts
 * once the pass is over, or at once when none is running. Pauses live in _pausedTargets, keyed by
 * target address, and are copied into the entries that the pass reads. Entries hold bare pointers
 * to their targets, which are retained just for the length of a call.
 */
#include "engine/director/Scheduler.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps a Ref target alive while one of its callbacks runs (the callback may remove the last
// other reference, for example by removing its node from the tree).
class RetainGuard {
public:
    // Null is allowed, for targets scheduled without an object to retain.
    explicit RetainGuard(Ref* ref) : _ref(ref)
    {
        if (_ref) {
            _ref->retain();
        }
    }
    ~RetainGuard()
    {
        if (_ref) {
            _ref->release();
        }
    }
    // A copy would release the same reference a second time.
    RetainGuard(const RetainGuard&) = delete;
    RetainGuard& operator=(const RetainGuard&) = delete;

private:
    Ref* _ref;
};

} // namespace

Scheduler::~Scheduler()
{
    for (UpdateEntry* entry : _updates) {
        delete entry;
    }
    for (TimerTarget* entry : _timerTargets) {
        for (Timer* timer : entry->timers) {
            delete timer;
        }
        delete entry;
    }
}

void Scheduler::setTimeScale(float timeScale)
{
    _timeScale = std::max(0.0f, timeScale);
}

void Scheduler::update(float dt)
{
    if (_updating) {
        Log::error("Scheduler", "update called from inside a scheduled callback; ignored");
        return;
    }
    // At a time scale of 0 the due updates are still called, with a dt of 0.
    dt *= _timeScale;
    _updating = true;
    _frameOpen = true;

    // Index loops: callbacks may schedule more entries (appended; they wait for the next pass).
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* entry = _updates[i];
        if (entry->removed || entry->paused || entry->firstPass > _pass) {
            continue;
        }
        // Called in place: scheduling the target again makes a new entry and unscheduling only
        // marks this one, which is deleted after the pass, so its callback outlives the call.
        RetainGuard guard(entry->retainTarget);
        entry->callback(dt);
    }
    runTimers(dt);

    _updating = false;
    _frameOpen = false;
    // From here on, entries stamped with the next pass number are due. Raising it before the
    // timers had run would let timers added in this pass fire in it.
    ++_pass;
    purgeRemoved();
}

void Scheduler::runTimers(float dt)
{
    for (std::size_t t = 0; t < _timerTargets.size(); ++t) {
        TimerTarget* entry = _timerTargets[t];
        if (entry->paused) {
            continue;
        }
        // Indexed, because a callback may add a timer to this same target and make the vector
        // reallocate. The entry and its timers are separate heap objects that live until the
        // purge.
        for (std::size_t i = 0; i < entry->timers.size(); ++i) {
            Timer* timer = entry->timers[i];
            if (timer->removed || timer->firstPass > _pass) {
                continue;
            }
            if (!tickTimer(*timer, dt, entry->retainTarget)) {
                timer->removed = true;
                _needsPurge = true;
            }
            // A callback may have paused its own target: the rest of its timers wait.
            if (entry->paused) {
                break;
            }
        }
    }
}

bool Scheduler::tickTimer(Timer& timer, float dt, Ref* owner)
{
    bool forever = timer.repeat == kRepeatForever;
    timer.elapsed += dt;
    if (timer.useDelay) {
        if (!TimeTolerance::reached(timer.elapsed, timer.delay)) {
            return true;
        }
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        fireTimer(timer, owner, static_cast<float>(timer.delay));
        ++timer.timesExecuted;
        // The callback may have unscheduled or replaced this timer; the object can still be read
        // because its deletion waits for the end of the pass.
        if (timer.removed || (!forever && timer.timesExecuted > timer.repeat)) {
            return false;
        }
        if (timer.interval <= 0.0) {
            // Every-frame timers start with the next frame after the delayed call.
            timer.elapsed = 0.0;
            return true;
        }
    }
    // An interval of 0 means every frame: the whole elapsed time becomes the interval, so one call
    // uses it up and the loop ends.
    double interval = timer.interval > 0.0 ? timer.interval : timer.elapsed;
    while (TimeTolerance::reached(timer.elapsed, interval)) {
        fireTimer(timer, owner, static_cast<float>(interval));
        timer.elapsed -= interval;
        ++timer.timesExecuted;
        if (timer.removed || (!forever && timer.timesExecuted > timer.repeat)) {
            return false;
        }
        // Without this, an elapsed time and interval of 0 could keep the loop going for ever. A
        // small negative rest, possible when the tolerance lets a call come early, is carried into
        // the next frame.
        if (timer.elapsed <= 0.0) {
            break;
        }
    }
    return true;
}

void Scheduler::fireTimer(Timer& timer, Ref* owner, float dt)
{
    RetainGuard guard(owner);
    if (timer.selector != nullptr) {
        if (owner != nullptr) {
            (owner->*timer.selector)(dt);
        }
        return;
    }
    // A copy: the callback may reschedule its own key, which replaces timer.callback.
    ScheduleCallback callback = timer.callback;
    callback(dt);
}

// Must not run during a pass, which still holds indices and pointers into these lists; callers
// test _updating first.
void Scheduler::purgeRemoved()
{
    if (!_needsPurge && !_updatesNeedSort) {
        return;
    }
    _needsPurge = false;
    // Deleting inside the predicate works because it is applied exactly once to each element.
    std::erase_if(_updates, [](UpdateEntry* entry) {
        if (!entry->removed) {
            return false;
        }
        delete entry;
        return true;
    });
    if (_updatesNeedSort) {
        _updatesNeedSort = false;
        std::stable_sort(_updates.begin(), _updates.end(),
                         [](const UpdateEntry* l, const UpdateEntry* r) { return l->priority < r->priority; });
    }
    std::erase_if(_timerTargets, [this](TimerTarget* entry) {
        std::erase_if(entry->timers, [](Timer* timer) {
            if (!timer->removed) {
                return false;
            }
            delete timer;
            return true;
        });
        if (!entry->timers.empty()) {
            return false;
        }
        // The index goes along with the entry, or a later lookup would return a deleted one. A
        // pause of the target stays remembered in _pausedTargets.
        _timerIndex.erase(entry->target);
        delete entry;
        return true;
    });
}

void Scheduler::scheduleUpdate(const ScheduleCallback& callback, void* target, int priority, bool paused,
                               Ref* retainDuringCall)
{
    if (!callback || target == nullptr) {
        Log::error("Scheduler", "scheduleUpdate needs a callback and a target");
        return;
    }
    // Asked before the old entry is marked: a target whose only entry is this update would
    // otherwise look unknown, and the `paused` argument would apply to a mere rescheduling.
    bool startPaused = pausedForNewEntry(target, paused);
    for (UpdateEntry* entry : _updates) {
        if (entry->target == target && !entry->removed) {
            // A target has one live update at most. If the pass hasn't reached the old one yet, it
            // is skipped.
            entry->removed = true;
            _needsPurge = true;
        }
    }
    auto* entry = new UpdateEntry;
    entry->target = target;
    entry->retainTarget = retainDuringCall;
    entry->callback = callback;
    entry->priority = priority;
    entry->paused = startPaused;
    entry->firstPass = firstPassForNewEntry();
    if (_updating) {
        // Appended so the running pass keeps its indices; sorted into place when the pass ends.
        _updates.push_back(entry);
        _updatesNeedSort = true;
        return;
    }
    // After every entry of lower or equal priority, so equal priorities keep scheduling order.
    auto position = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                     [](int p, const UpdateEntry* e) { return p < e->priority; });
    // The search relies on the list being sorted whenever no pass runs. With priorities -1, 0, 0,
    // 5 a new 0 goes to index 3, before the 5.
    _updates.insert(position, entry);
    purgeRemoved();
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (UpdateEntry* entry : _updates) {
        if (entry->target == target) {
            entry->removed = true;
            _needsPurge = true;
        }
    }
    if (!_updating) {
        purgeRemoved();
    }
}

bool Scheduler::isUpdateScheduled(void* target) const
{
    return std::any_of(_updates.begin(), _updates.end(),
                       [target](const UpdateEntry* e) { return e->target == target && !e->removed; });
}

Scheduler::TimerTarget* Scheduler::findTimerTarget(const void* target) const
{
    auto it = _timerIndex.find(target);
    return it == _timerIndex.end() ? nullptr : it->second;
}

bool Scheduler::hasEntries(const void* target) const
{
    if (findTimerTarget(target) != nullptr) {
        return true;
    }
    return std::any_of(_updates.begin(), _updates.end(),
                       [target](const UpdateEntry* e) { return e->target == target && !e->removed; });
}

// Decides whether a new entry starts paused. A remembered pause wins even over a `paused` of
// false; a target that already has entries and isn't paused ignores a `paused` of true; an unknown
// target takes the argument.
bool Scheduler::pausedForNewEntry(void* target, bool pausedIfUnknown)
{
    if (_pausedTargets.count(target) != 0) {
        return true;
    }
    if (!pausedIfUnknown || hasEntries(target)) {
        return false;
    }
    // Remembered as if pauseTarget had been called, because resumeTarget does nothing for a target
    // missing from this set.
    _pausedTargets.insert(target);
    return true;
}

Scheduler::TimerTarget* Scheduler::obtainTimerTarget(void* target, Ref* retainTarget)
{
    TimerTarget* entry = findTimerTarget(target);
    if (entry) {
        // A later call without an object to retain leaves the earlier one in place, so the
        // target's other timers keep their protection.
        if (retainTarget) {
            entry->retainTarget = retainTarget;
        }
        return entry;
    }
    entry = new TimerTarget;
    entry->target = target;
    entry->retainTarget = retainTarget;
    entry->paused = _pausedTargets.count(target) != 0;
    _timerTargets.push_back(entry);
    _timerIndex[target] = entry;
    return entry;
}

Scheduler::Timer* Scheduler::findTimer(const TimerTarget* entry, const std::string& key, SEL_SCHEDULE selector) const
{
    if (entry == nullptr) {
        return nullptr;
    }
    for (Timer* timer : entry->timers) {
        if (timer->removed) {
            continue;
        }
        // Selector timers are stored with an empty key, so a search by key skips them; the two
        // kinds can't replace or remove each other.
        if (selector != nullptr ? timer->selector == selector : (timer->selector == nullptr && timer->key == key)) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::addOrUpdateTimer(void* target, Ref* retainTarget, bool paused, const std::string& key,
                                 SEL_SCHEDULE selector, const ScheduleCallback& callback, float interval,
                                 unsigned int repeat, float delay)
{
    bool startPaused = pausedForNewEntry(target, paused);
    TimerTarget* entry = obtainTimerTarget(target, retainTarget);
    entry->paused = startPaused;
    Timer* timer = findTimer(entry, key, selector);
    if (timer) {
        // The old timer's pass this frame is over once it is marked; a fresh one takes its place.
        timer->removed = true;
        _needsPurge = true;
    }
    // The replacement starts from scratch, with its delay, elapsed time and call count all new.
    timer = new Timer;
    timer->key = key;
    timer->selector = selector;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    timer->firstPass = firstPassForNewEntry();
    entry->timers.push_back(timer);
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::schedule(const ScheduleCallback& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key, Ref* retainDuringCall)
{
    // The key is what finds the timer again, for replacing as well as for unscheduling, so an
    // empty one is refused.
    if (!callback || target == nullptr || key.empty()) {
        Log::error("Scheduler", "schedule needs a callback, a target and a key");
        return;
    }
    addOrUpdateTimer(target, retainDuringCall, paused, key, nullptr, callback, interval, repeat, delay);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    if (selector == nullptr || target == nullptr) {
        Log::error("Scheduler", "schedule needs a selector and a target");
        return;
    }
    addOrUpdateTimer(target, target, paused, {}, selector, {}, interval, repeat, delay);
}

void Scheduler::removeTimer(void* target, const std::string& key, SEL_SCHEDULE selector)
{
    Timer* timer = findTimer(findTimerTarget(target), key, selector);
    if (timer == nullptr) {
        return;
    }
    timer->removed = true;
    _needsPurge = true;
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    removeTimer(target, key, nullptr);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    if (selector == nullptr) {
        return;
    }
    removeTimer(target, {}, selector);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(findTimerTarget(target), key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return selector != nullptr && findTimer(findTimerTarget(target), {}, selector) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    // The set is keyed by address: a pause left behind would also hit a later object at the same
    // address.
    _pausedTargets.erase(target);
    unscheduleUpdate(target);
    TimerTarget* entry = findTimerTarget(target);
    if (entry == nullptr) {
        return;
    }
    for (Timer* timer : entry->timers) {
        timer->removed = true;
        _needsPurge = true;
    }
    entry->paused = false;
    // During a pass the entry outlives this call, while the target may be destroyed right after
    // it, so the pointer is cleared. Scheduling again before the purge reuses the entry and sets
    // it anew.
    entry->retainTarget = nullptr;
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::unscheduleAll()
{
    for (UpdateEntry* entry : _updates) {
        // System updates survive, which keeps services such as the action manager stepped after a
        // teardown.
        if (entry->priority != PRIORITY_SYSTEM) {
            entry->removed = true;
            _needsPurge = true;
        }
    }
    for (TimerTarget* entry : _timerTargets) {
        for (Timer* timer : entry->timers) {
            timer->removed = true;
            _needsPurge = true;
        }
        entry->paused = false;
    }
    _pausedTargets.clear();
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::pauseTarget(void* target)
{
    if (target == nullptr) {
        return;
    }
    // Remembered even without entries, so that what the target schedules later starts paused.
    // During a pass the flags below also hold back the target's updates and timers that haven't
    // had their turn.
    _pausedTargets.insert(target);
    for (UpdateEntry* entry : _updates) {
        if (entry->target == target) {
            entry->paused = true;
        }
    }
    if (TimerTarget* entry = findTimerTarget(target)) {
        entry->paused = true;
    }
}

void Scheduler::resumeTarget(void* target)
{
    if (_pausedTargets.erase(target) == 0) {
        return;
    }
    for (UpdateEntry* entry : _updates) {
        if (entry->target == target) {
            entry->paused = false;
        }
    }
    if (TimerTarget* entry = findTimerTarget(target)) {
        entry->paused = false;
    }
}

bool Scheduler::isTargetPaused(void* target) const
{
    return _pausedTargets.count(target) != 0;
}

std::size_t Scheduler::getTimerCount() const
{
    std::size_t count = 0;
    for (const TimerTarget* entry : _timerTargets) {
        // Timers removed during a pass stay in the vectors until the purge, so the live ones are
        // counted one by one.
        count += static_cast<std::size_t>(
            std::count_if(entry->timers.begin(), entry->timers.end(), [](const Timer* t) { return !t->removed; }));
    }
    return count;
}

} // namespace engine
