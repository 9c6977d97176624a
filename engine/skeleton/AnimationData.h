#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class SkeletonPose;

// A named animation of a skeleton: the bone keyframes the runtime poses with, the event keyframes
// the animation state fires, and the duration, which is the latest keyframe time of all of the
// animation's timelines (including the kinds the runtime only reads for their times; see
// FORMAT.md).
class AnimationData {
public:
    enum class TimelineKind { Rotate, Translate, Scale };

    // A bone keyframe. Rotate keys hold their angle (degrees, added to the setup rotation) in x;
    // translate keys hold the offset added to the setup position (already scaled); scale keys
    // hold the factors the setup scale is multiplied by.
    struct Key {
        float time = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };

    // The keys of one kind for one bone, in time order (never empty).
    struct BoneTimeline {
        int bone = 0;
        TimelineKind kind = TimelineKind::Rotate;
        std::vector<Key> keys;
    };

    // An event keyframe: the event's index in SkeletonData::getEvents() and the values it fires
    // with (the definition's values where the keyframe gives none).
    struct EventKey {
        float time = 0.0f;
        int event = 0;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    AnimationData() = default;
    explicit AnimationData(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    const std::vector<BoneTimeline>& getBoneTimelines() const { return _boneTimelines; }
    // In time order.
    const std::vector<EventKey>& getEventKeys() const { return _eventKeys; }

    // Poses the bones that have timelines at `time` seconds into the animation: each value is
    // interpolated linearly between the two keys around the time (rotations the short way round),
    // held at the first key before it and at the last key after it. Bones without timelines keep
    // what the pose holds.
    void apply(SkeletonPose& pose, float time) const;

private:
    friend class SkeletonJson;

    std::string _name;
    float _duration = 0.0f;
    std::vector<BoneTimeline> _boneTimelines;
    std::vector<EventKey> _eventKeys;
};

} // namespace engine
