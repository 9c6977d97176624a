/*
 * Plays animations on numbered tracks, each with a current entry and a queue of entries that
 * follow it. update() moves time forward, switches to queued entries when their delay is reached
 * and fires the start, event, complete and end listeners; apply() then writes the current entries
 * into a pose. Listeners may change the tracks while they run, so the code checks after callbacks
 * whether its entry is still current and stops if not. Entries taken off a track wait in _retired
 * until the next update(), which keeps raw pointers to them valid for that long.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
}

const AnimationData* AnimationState::findAnimation(const std::string& name, int trackIndex, const char* call) const
{
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        Log::warning("AnimationState",
                     std::string(call) + ": track " + std::to_string(trackIndex) + " is out of range");
        return nullptr;
    }
    const AnimationData* animation = _data->findAnimation(name);
    if (animation == nullptr) {
        Log::warning("AnimationState", std::string(call) + ": no animation named \"" + name + "\"");
    }
    return animation;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    const AnimationData* animation = findAnimation(name, trackIndex, "setAnimation");
    if (animation == nullptr) {
        return nullptr;
    }
    if (trackIndex >= getTrackCount()) {
        // Tracks below the new one are created empty: index 3 on a state without tracks makes
        // four.
        _tracks.resize(trackIndex + 1);
    }
    dropQueue(trackIndex);
    // An end listener that changed the track itself has the last word: its change stays and this
    // animation is not started.
    if (!endCurrent(trackIndex)) {
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>(trackIndex, animation, loop, 0.0f);
    // Made current before the start listener runs, so the listener sees the new entry and may
    // already replace it.
    _tracks[trackIndex].current = entry;
    fireStart(trackIndex, entry);
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    const AnimationData* animation = findAnimation(name, trackIndex, "addAnimation");
    if (animation == nullptr) {
        return nullptr;
    }
    if (trackIndex >= getTrackCount() || _tracks[trackIndex].current == nullptr) {
        return setAnimation(trackIndex, name, loop);
    }
    Track& track = _tracks[trackIndex];
    const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
    double effectiveDelay = delay;
    // A positive delay counts from the start of the entry before; zero or less counts from the end
    // of its first pass. After a 2 second animation, 0 gives 2 and -0.5 gives 1.5, while -3 is
    // raised to 0 below. The negated comparisons send NaN the same way, to 0.
    if (!(delay > 0.0f)) {
        effectiveDelay = static_cast<double>(last.getDuration()) + delay;
    }
    if (!(effectiveDelay > 0.0)) {
        effectiveDelay = 0.0;
    }
    auto entry = std::make_shared<TrackEntry>(trackIndex, animation, loop, effectiveDelay);
    track.queue.push_back(entry);
    return entry.get();
}

void AnimationState::clearTracks()
{
    for (int i = 0; i < getTrackCount(); ++i) {
        clearTrack(i);
    }
}

void AnimationState::clearTrack(int trackIndex)
{
    if (trackIndex < 0 || trackIndex >= getTrackCount()) {
        return;
    }
    dropQueue(trackIndex);
    endCurrent(trackIndex);
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const
{
    if (trackIndex < 0 || trackIndex >= getTrackCount()) {
        return nullptr;
    }
    return _tracks[trackIndex].current.get();
}

bool AnimationState::isCurrent(int trackIndex, const EntryPtr& entry) const
{
    return trackIndex < getTrackCount() && _tracks[trackIndex].current == entry;
}

void AnimationState::dropQueue(int trackIndex)
{
    std::deque<EntryPtr>& queue = _tracks[trackIndex].queue;
    _retired.insert(_retired.end(), queue.begin(), queue.end());
    queue.clear();
}

// Returns true when the track is left without a current entry, and false when the end listener
// changed it, in which case the caller must leave the track alone. The _ending flag keeps a nested
// call from firing the listener twice for one entry.
bool AnimationState::endCurrent(int trackIndex)
{
    EntryPtr old = _tracks[trackIndex].current;
    if (old == nullptr) {
        return true;
    }
    // Called from inside the entry's own end callback: it is already being ended.
    if (old->_ending) {
        _retired.push_back(old);
        _tracks[trackIndex].current = nullptr;
        return true;
    }
    old->_ending = true;
    if (_endListener) {
        // A copy, so that a listener replacing itself does not destroy the function it runs in.
        TrackListener listener = _endListener;
        listener(trackIndex, old.get());
    }
    if (!isCurrent(trackIndex, old)) {
        return false;
    }
    _retired.push_back(old);
    _tracks[trackIndex].current = nullptr;
    return true;
}

void AnimationState::update(float dt)
{
    _retired.clear();
    double step = static_cast<double>(dt) * _timeScale;
    // Time does not run backwards: a negative or non-finite step counts as 0.
    if (!std::isfinite(step) || step < 0.0) {
        step = 0.0;
    }
    for (int i = 0; i < getTrackCount(); ++i) {
        advanceTrack(i, step);
    }
}

void AnimationState::advanceTrack(int trackIndex, double dt)
{
    // A shared copy, so the entry outlives listeners that take it off the track.
    EntryPtr entry = _tracks[trackIndex].current;
    if (entry == nullptr) {
        return;
    }
    double realTime = dt;
    for (int switches = 0;; ++switches) {
        double rate = entry->_timeScale > 0.0f ? entry->_timeScale : 0.0;
        double amount = realTime * rate;
        if (!std::isfinite(amount)) {
            amount = 0.0;
        }
        const std::deque<EntryPtr>& queue = _tracks[trackIndex].queue;
        EntryPtr next = queue.empty() ? nullptr : queue.front();
        // The delay is compared with the entry's total time, which keeps growing across loops and
        // after completion. The switch limit bounds a chain of entries with tiny delays; those
        // left over wait for the next update.
        if (next == nullptr || switches >= kMaxSwitchesPerUpdate ||
            !TimeTolerance::reached(entry->_time + amount, next->_delay)) {
            advanceEntry(trackIndex, entry, amount);
            return;
        }
        // The entry plays up to the switch time; the queued one plays what is left of the step.
        double part = std::max(0.0, next->_delay - entry->_time);
        if (!advanceEntry(trackIndex, entry, part)) {
            return;
        }
        // The part is in the entry's own time and is divided by its rate to get real time. At rate
        // 2, time 0.9, delay 1.0 and step 0.2, the part is 0.1, which uses 0.05 and leaves 0.15
        // for the next entry.
        if (rate > 0.0) {
            realTime = std::max(0.0, realTime - part / rate);
        }
        Track& track = _tracks[trackIndex];
        // Listeners fired during the advance may have dropped or replaced the queue, so the front
        // is checked again before it is popped.
        if (track.queue.empty() || track.queue.front() != next) {
            return;
        }
        track.queue.pop_front();
        if (!endCurrent(trackIndex)) {
            // Already popped, so it is kept here for callers who still hold its pointer.
            _retired.push_back(next);
            return;
        }
        _tracks[trackIndex].current = next;
        fireStart(trackIndex, next);
        if (!isCurrent(trackIndex, next)) {
            return;
        }
        entry = next;
    }
}

bool AnimationState::advanceEntry(int trackIndex, const EntryPtr& entry, double amount)
{
    // The first advance includes its starting point, or events at time 0 would not fire.
    bool includeFrom = !entry->_begun;
    entry->_begun = true;
    double duration = entry->getDuration();
    double from = entry->_time;
    entry->_time = from + amount;
    if (!entry->_loop) {
        // A finished entry fires nothing more, but its time has already moved on, so a later
        // queued switch can still come due.
        if (entry->_completedCount > 0) {
            return true;
        }
        if (!fireEvents(trackIndex, entry, from, std::min(entry->_time, duration), includeFrom)) {
            return false;
        }
        if (!TimeTolerance::reached(entry->_time, duration)) {
            return true;
        }
        entry->_completedCount = 1;
        return fireComplete(trackIndex, entry);
    }
    // A looping animation without length completes once per update.
    if (duration <= 0.0) {
        if (!includeFrom && amount <= 0.0) {
            return true;
        }
        if (!fireEvents(trackIndex, entry, 0.0, 0.0, true)) {
            return false;
        }
        ++entry->_completedCount;
        return fireComplete(trackIndex, entry);
    }
    double remaining = amount;
    // Each turn plays to the end of one pass. With duration 1, position 0.75 and amount 1.5, it
    // completes twice, with 1.25 and then 0.25 remaining, and stops at 0.25.
    for (int passes = 0;; ++passes) {
        double passFrom = entry->_passTime;
        double passTo = passFrom + remaining;
        if (!TimeTolerance::reached(passTo, duration)) {
            entry->_passTime = passTo;
            return fireEvents(trackIndex, entry, passFrom, passTo, includeFrom);
        }
        // Beyond the limit only the position is kept; the passes skipped fire no events and are
        // not counted.
        if (passes >= kMaxPassesPerUpdate) {
            entry->_passTime = std::fmod(passTo, duration);
            return true;
        }
        // A pass that ended a hair early leaves the next one that much in debt.
        remaining = passTo - duration;
        entry->_passTime = duration;
        if (!fireEvents(trackIndex, entry, passFrom, duration, includeFrom)) {
            return false;
        }
        entry->_passTime = 0.0;
        ++entry->_completedCount;
        if (!fireComplete(trackIndex, entry)) {
            return false;
        }
        // A new pass begins at 0, so events placed there fire again.
        includeFrom = true;
    }
}

// Fires the events after from and up to to, with from itself included on request. Returns false as
// soon as a listener has changed the track's current entry.
bool AnimationState::fireEvents(int trackIndex, const EntryPtr& entry, double from, double to, bool includeFrom)
{
    if (!_eventListener) {
        return true;
    }
    const std::vector<EventData>& definitions = _data->getEvents();
    for (const AnimationData::EventKey& key : entry->_animation->getEventKeys()) {
        // Leaving the loop here relies on the keys being in time order.
        if (!TimeTolerance::reached(to, key.time)) {
            break;
        }
        // The same tolerance test that let a key fire at the end of one update rules it out at the
        // start of the next: a key at 0.5 fires in 0 to 0.5 and is skipped in 0.5 to 1.
        if (includeFrom ? key.time < from : TimeTolerance::reached(from, key.time)) {
            continue;
        }
        if (key.event < 0 || key.event >= static_cast<int>(definitions.size())) {
            continue;
        }
        SkeletonEvent event;
        event.data = &definitions[key.event];
        event.time = key.time;
        event.intValue = key.intValue;
        event.floatValue = key.floatValue;
        event.stringValue = key.stringValue;
        EventListener listener = _eventListener;
        listener(trackIndex, entry.get(), event);
        if (!isCurrent(trackIndex, entry)) {
            return false;
        }
    }
    return true;
}

bool AnimationState::fireComplete(int trackIndex, const EntryPtr& entry)
{
    if (_completeListener) {
        TrackListener listener = _completeListener;
        listener(trackIndex, entry.get());
    }
    return isCurrent(trackIndex, entry);
}

void AnimationState::fireStart(int trackIndex, const EntryPtr& entry)
{
    if (_startListener) {
        TrackListener listener = _startListener;
        listener(trackIndex, entry.get());
    }
}

void AnimationState::apply(SkeletonPose& pose) const
{
    // Starting from the setup pose keeps bones without a timeline from holding old values. Tracks
    // follow in index order, so a higher track overwrites what a lower one set for the same bone
    // and kind.
    pose.setToSetupPose();
    for (const Track& track : _tracks) {
        if (track.current != nullptr) {
            track.current->_animation->apply(pose, track.current->getAnimationTime());
        }
    }
    pose.updateWorldTransforms();
}

} // namespace engine
