#pragma once

#include "engine/layout/AnimationTrack.h"
#include "engine/layout/BindingTarget.h"
#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/SoundKeyframe.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Node;

// One timeline of a layout file: its name, id, length and the timeline it chains into, the
// property tracks of the nodes it animates, its callback keyframes and its sound keyframes.
class AnimationSequence {
public:
    static constexpr int NO_SEQUENCE = -1;

    struct Callback {
        float time = 0.0f;
        std::string selectorName;
        BindingTarget target = BindingTarget::DocumentRoot;
        // Filled when the file has been read; empty when no resolver knew the name.
        CallFuncHandler handler;
    };

    // A callback or a sound keyframe, by its index in its own list.
    struct Event {
        float time = 0.0f;
        bool isSound = false;
        std::size_t index = 0;
    };

    AnimationSequence(std::string name, int sequenceId, float duration, int chainedSequenceId);

    const std::string& getName() const { return _name; }
    int getSequenceId() const { return _sequenceId; }
    // Seconds.
    float getDuration() const { return _duration; }
    // The id of the timeline that starts when this one ends; NO_SEQUENCE for none.
    int getChainedSequenceId() const { return _chainedSequenceId; }

    void addTrack(AnimationTrack track);
    const std::vector<AnimationTrack>& getTracks() const { return _tracks; }
    bool hasTrack(const Node* node, AnimationTrack::Property property) const;

    void addCallback(Callback callback);
    std::vector<Callback>& getCallbacks() { return _callbacks; }
    const std::vector<Callback>& getCallbacks() const { return _callbacks; }

    void addSound(SoundKeyframe sound);
    const std::vector<SoundKeyframe>& getSounds() const { return _sounds; }

    // Callbacks and sounds in time order; at equal times callbacks come first, each list in its
    // own order.
    std::vector<Event> getEventsInTimeOrder() const;

    // Drops the tracks (and the nodes they hold), for when the document goes away.
    void clearTracks() { _tracks.clear(); }

private:
    std::string _name;
    int _sequenceId = NO_SEQUENCE;
    float _duration = 0.0f;
    int _chainedSequenceId = NO_SEQUENCE;
    std::vector<AnimationTrack> _tracks;
    std::vector<Callback> _callbacks;
    std::vector<SoundKeyframe> _sounds;
};

} // namespace engine
