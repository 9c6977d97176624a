#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/TrackEntry.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SkeletonPose;

// Which animations play on a skeleton: numbered tracks, each with a current entry and a queue of
// entries that follow it, stepped by update(dt). Higher tracks pose after lower ones, so a bone
// keyed on both takes the higher track's value. Entries do not blend: a new entry takes over at
// once.
//
// Listener order (each listener gets the track index and the entry; all of them may call any
// method of the state):
// - setAnimation on an empty track: the new entry becomes current, then its start runs, before
//   setAnimation returns.
// - setAnimation on a track playing A: A's end runs while A is still current, then the new entry
//   B becomes current and B's start runs. Entries queued after A are dropped without callbacks.
// - addAnimation(track, name, loop, delay) queues B after the last entry of the track (it acts as
//   setAnimation when the track is empty, and the delay is then ignored). B takes over during the
//   update in which its predecessor A reaches B's delay in A's track time; a delay <= 0 means the
//   predecessor's duration plus that delay (never below 0). In that update: A's events up to the
//   switch time, A's complete if its pass ends there, A's end (A still current), B becomes current,
//   B's start, then B plays the rest of the update's time.
// - A looping entry's complete runs at the end of every pass; a non-looping entry's complete runs
//   once, in the update in which it reaches its duration, and the entry stays current (holding
//   its last pose) until it is replaced or cleared. Complete runs with its entry current.
// - Events run, with the crossed keyframe, in time order as the entry's time passes them: a key
//   runs in the update whose time span (previous time, new time] holds it (every time here is
//   reached within TimeTolerance, so a key at 0.5 s runs in frame 30 at 1/60 s), the first
//   update of an entry also taking its keys at time 0. Across a loop boundary: the keys up to the
//   end of the pass, the pass's complete, then the next pass's keys from time 0.
// - clearTrack / clearTracks: the end of each current entry, while it is still current; queued
//   entries are dropped without callbacks.
// - A listener that changes a track from inside a callback wins: a setAnimation or clear made from
//   an end callback takes effect, and the call that was ending the entry then changes nothing more
//   (setAnimation returns null in that case). When an entry stops being current during one of its
//   callbacks, nothing more runs for it in that update.
// - An unknown animation name, a negative track or one at or beyond kMaxTracks is refused with a
//   log line and null; nothing changes.
class AnimationState {
public:
    using TrackListener = std::function<void(int trackIndex, TrackEntry* entry)>;
    using EventListener = std::function<void(int trackIndex, TrackEntry* entry, const SkeletonEvent& event)>;

    static constexpr int kMaxTracks = 64;
    // A looping entry plays at most this many passes in one update (a huge step over a very short
    // animation); the passes beyond are skipped without callbacks.
    static constexpr int kMaxPassesPerUpdate = 100;
    // At most this many queued entries take over on one track in one update.
    static constexpr int kMaxSwitchesPerUpdate = 64;

    // `data` must not be null.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& getData() const { return *_data; }

    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    void clearTracks();
    void clearTrack(int trackIndex);
    // The current entry of the track; null for an empty or invalid track.
    TrackEntry* getCurrent(int trackIndex) const;
    // The tracks that exist so far (the highest track used plus one).
    int getTrackCount() const { return static_cast<int>(_tracks.size()); }

    // Multiplies every step; values below 0 count as 0.
    void setTimeScale(float timeScale) { _timeScale = timeScale; }
    float getTimeScale() const { return _timeScale; }

    // Advances every track by dt seconds (times the time scales; a negative or non-finite step
    // counts as 0) and runs the listeners as described above.
    void update(float dt);
    // Puts the pose in the setup pose, poses it with each track's current entry at its animation
    // time, lowest track first, and updates its world transforms.
    void apply(SkeletonPose& pose) const;

    void setStartListener(TrackListener listener) { _startListener = std::move(listener); }
    void setEndListener(TrackListener listener) { _endListener = std::move(listener); }
    void setCompleteListener(TrackListener listener) { _completeListener = std::move(listener); }
    void setEventListener(EventListener listener) { _eventListener = std::move(listener); }

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };

    const AnimationData* findAnimation(const std::string& name, int trackIndex, const char* call) const;
    bool isCurrent(int trackIndex, const EntryPtr& entry) const;
    void dropQueue(int trackIndex);
    bool endCurrent(int trackIndex);
    void advanceTrack(int trackIndex, double dt);
    bool advanceEntry(int trackIndex, const EntryPtr& entry, double amount);
    bool fireEvents(int trackIndex, const EntryPtr& entry, double from, double to, bool includeFrom);
    bool fireComplete(int trackIndex, const EntryPtr& entry);
    void fireStart(int trackIndex, const EntryPtr& entry);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    // Entries that left their tracks since the last update, kept alive for callers' pointers.
    std::vector<EntryPtr> _retired;
    float _timeScale = 1.0f;
    TrackListener _startListener;
    TrackListener _endListener;
    TrackListener _completeListener;
    EventListener _eventListener;
};

} // namespace engine
