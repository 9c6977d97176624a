/*
 * Holds the data of one timeline and merges its callbacks and sounds into the single time-ordered
 * list that the animation manager plays through.
 */
#include "engine/layout/AnimationSequence.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationSequence::AnimationSequence(std::string name, int sequenceId, float duration, int chainedSequenceId)
    : _name(std::move(name)), _sequenceId(sequenceId), _duration(duration), _chainedSequenceId(chainedSequenceId)
{
}

void AnimationSequence::addTrack(AnimationTrack track)
{
    _tracks.push_back(std::move(track));
}

bool AnimationSequence::hasTrack(const Node* node, AnimationTrack::Property property) const
{
    return std::any_of(_tracks.begin(), _tracks.end(), [&](const AnimationTrack& track) {
        return track.getNode() == node && track.getProperty() == property;
    });
}

void AnimationSequence::addCallback(Callback callback)
{
    _callbacks.push_back(std::move(callback));
}

void AnimationSequence::addSound(SoundKeyframe sound)
{
    _sounds.push_back(std::move(sound));
}

// Events refer to callbacks and sounds by index, so a returned list fits as long as those lists
// keep their order; adding at the end does not disturb it.
std::vector<AnimationSequence::Event> AnimationSequence::getEventsInTimeOrder() const
{
    std::vector<Event> events;
    events.reserve(_callbacks.size() + _sounds.size());
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        events.push_back(Event{_callbacks[i].time, false, i});
    }
    for (std::size_t i = 0; i < _sounds.size(); ++i) {
        events.push_back(Event{_sounds[i].time, true, i});
    }
    // The stable sort keeps insertion order at equal times: a callback and a sound both at 1.0
    // stay callback first, because callbacks were added first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return events;
}

} // namespace engine
