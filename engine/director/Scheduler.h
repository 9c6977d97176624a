#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <climits>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Calls functions with the frame time. Each frame, update(dt) multiplies dt by the time scale,
// then runs the per-frame updates in priority order (lower first; equal priorities in the order
// they were scheduled), then the timed selectors, target by target in the order the targets were
// first scheduled. A target is any object: nodes pass themselves, other objects pass any pointer
// that identifies them (and a Ref target is kept alive while its callback runs).
//
// Timing: a frame's dt is the time that passed before the frame. So something scheduled while a
// frame is being run (from a touch handler or a callback, once beginFrame() or update() has
// started it) first hears the next frame's dt, and something scheduled between frames (or at the
// frame's scene switch, after the scheduler ran) hears the very next update. Either way a timer
// of 1 s fires when 1 s of frame time has passed since it was scheduled (within TimeTolerance,
// so that float steps and intervals meet as actions meet them). Unscheduling is safe at
// any time, also from inside the callback being unscheduled; entries are dropped after the pass.
class Scheduler : public Ref {
public:
    // Below every user priority: the action manager steps before any other update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler() = default;
    ~Scheduler() override;

    // Opens a frame: from now until update() ends, new entries wait for the next frame. The
    // frame loop calls it first thing; update() opens the frame itself when nobody did.
    void beginFrame() { _frameOpen = true; }
    // dt in seconds, before the time scale is applied.
    void update(float dt);

    // Multiplies the dt of everything scheduled (and so of actions). Negative values become 0.
    void setTimeScale(float timeScale);
    float getTimeScale() const { return _timeScale; }

    // Per-frame update: one per target; scheduling again changes only the callback and priority.
    void scheduleUpdate(const ScheduleCallback& callback, void* target, int priority, bool paused,
                        Ref* retainDuringCall = nullptr);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // Timers. Interval 0 fires every frame; repeat is the number of calls after the first
    // (kRepeatForever: no limit); delay postpones the first call. Scheduling a key (or selector)
    // the target already has restarts that timer with the new callback, interval, repeat and delay.
    // `paused` applies to a target that has no entry yet; a known target keeps its paused state.
    void schedule(const ScheduleCallback& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key, Ref* retainDuringCall = nullptr);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // The target's timers and per-frame update.
    void unscheduleAllForTarget(void* target);
    // Everything except system-priority updates (the action manager stays).
    void unscheduleAll();

    // Pausing is remembered even for a target with nothing scheduled yet, so what it schedules
    // later waits too, until resumeTarget or unscheduleAllForTarget.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    std::size_t getTimerCount() const;

private:
    struct UpdateEntry {
        void* target = nullptr;
        Ref* retainTarget = nullptr;
        ScheduleCallback callback;
        int priority = 0;
        bool paused = false;
        bool removed = false;
        unsigned long long firstPass = 0;
    };
    struct Timer {
        std::string key;
        SEL_SCHEDULE selector = nullptr;
        ScheduleCallback callback;
        double interval = 0.0;
        double delay = 0.0;
        unsigned int repeat = 0;
        unsigned int timesExecuted = 0;
        double elapsed = 0.0;
        bool useDelay = false;
        bool removed = false;
        unsigned long long firstPass = 0;
    };
    struct TimerTarget {
        void* target = nullptr;
        Ref* retainTarget = nullptr;
        bool paused = false;
        std::vector<Timer*> timers;
    };

    void runTimers(float dt);
    // Returns true while the timer stays scheduled.
    bool tickTimer(Timer& timer, float dt, Ref* owner);
    void fireTimer(Timer& timer, Ref* owner, float dt);
    void purgeRemoved();
    TimerTarget* findTimerTarget(const void* target) const;
    TimerTarget* obtainTimerTarget(void* target, Ref* retainTarget);
    bool hasEntries(const void* target) const;
    // The paused state a new entry of the target takes (and remembers it).
    bool pausedForNewEntry(void* target, bool pausedIfUnknown);
    Timer* findTimer(const TimerTarget* entry, const std::string& key, SEL_SCHEDULE selector) const;
    void addOrUpdateTimer(void* target, Ref* retainTarget, bool paused, const std::string& key, SEL_SCHEDULE selector,
                          const ScheduleCallback& callback, float interval, unsigned int repeat, float delay);
    void removeTimer(void* target, const std::string& key, SEL_SCHEDULE selector);

    float _timeScale = 1.0f;
    // The first pass an entry scheduled now takes part in.
    unsigned long long firstPassForNewEntry() const { return _frameOpen ? _pass + 1 : _pass; }

    bool _updating = false;
    bool _updatesNeedSort = false;
    bool _needsPurge = false;
    bool _frameOpen = false;
    // The number of the pass running (during update) or the next one to run.
    unsigned long long _pass = 0;
    std::vector<UpdateEntry*> _updates;
    // Timer targets in the order they were first scheduled, and the same by target.
    std::vector<TimerTarget*> _timerTargets;
    std::unordered_map<const void*, TimerTarget*> _timerIndex;
    std::unordered_set<const void*> _pausedTargets;
};

} // namespace engine
