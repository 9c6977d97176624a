#pragma once

#include "engine/skeleton/AnimationData.h"

#include <string>

namespace engine {

// One animation set or queued on a track of an AnimationState. The state owns its entries; a
// pointer to one stays valid while the entry is queued or current, and after it leaves its track
// until the state's next update (so a listener may keep using the entry it was called with).
class TrackEntry {
public:
    // `animation` must not be null.
    TrackEntry(int trackIndex, const AnimationData* animation, bool loop, double delay)
        : _trackIndex(trackIndex), _animation(animation), _loop(loop), _delay(delay)
    {
    }

    int getTrackIndex() const { return _trackIndex; }
    const AnimationData* getAnimation() const { return _animation; }
    const std::string& getAnimationName() const { return _animation->getName(); }
    float getDuration() const { return _animation->getDuration(); }
    bool getLoop() const { return _loop; }
    // For a queued entry: how far its predecessor on the track must have played, in the
    // predecessor's track time, before this entry takes over (already resolved for delays <= 0).
    float getDelay() const { return static_cast<float>(_delay); }
    // Seconds this entry has played since it became current (its own time scale applied); it
    // keeps growing after a non-looping animation has ended.
    float getTime() const { return static_cast<float>(_time); }
    // Where the animation stands: the time within the current pass of a looping entry, the time
    // held at the duration once a non-looping entry is past its end.
    float getAnimationTime() const;
    // Multiplies the state's time scale for this entry; values below 0 count as 0.
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float timeScale) { _timeScale = timeScale; }
    // Full passes a looping entry has played; 1 for a non-looping one that reached its end.
    int getCompletedCount() const { return _completedCount; }

private:
    friend class AnimationState;

    int _trackIndex;
    const AnimationData* _animation;
    bool _loop;
    // Times are summed in double so that sixty steps of 1/60 s make a full second.
    double _delay;
    double _time = 0.0;
    // May be a hair below 0 just after a pass that ended within TimeTolerance of its end: the next
    // pass owes that much time.
    double _passTime = 0.0;
    float _timeScale = 1.0f;
    int _completedCount = 0;
    // Set by the first update, after which the time-0 keys of the first pass have been passed.
    bool _begun = false;
    // Set while the end listener runs for this entry, so that a listener call that replaces or
    // clears the track does not end it twice.
    bool _ending = false;
};

} // namespace engine
