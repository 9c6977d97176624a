/*
 * Poses bones from keyframes: apply() samples each timeline at the given time and combines the
 * value with the bone's setup data, writing the result to the pose. It writes local values only,
 * so world transforms have to be updated afterwards.
 */
#include "engine/skeleton/AnimationData.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The difference from one angle to another, taken the short way round: in [-180, 180).
float angleDelta(float from, float to)
{
    float delta = to - from;
    // From 350 to 10 the raw difference is -340; floor(-160 / 360) is -1, so 360 is added and the
    // result is 20.
    return delta - 360.0f * std::floor((delta + 180.0f) / 360.0f);
}

// The keys must not be empty and must be in time order: front() and back() are read unchecked and
// the search is binary.
AnimationData::Key sample(const std::vector<AnimationData::Key>& keys, float time, bool angular)
{
    if (time <= keys.front().time) {
        return keys.front();
    }
    if (time >= keys.back().time) {
        return keys.back();
    }
    // The first key after the time; the one before it is at or before the time, so the segment
    // between them has a positive length.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimationData::Key& key) { return t < key.time; });
    const AnimationData::Key& b = *after;
    const AnimationData::Key& a = *(after - 1);
    float t = (time - a.time) / (b.time - a.time);
    AnimationData::Key result;
    result.time = time;
    if (angular) {
        // The angle may leave the 0 to 360 range: halfway from 350 to 10 gives 360.
        result.x = a.x + angleDelta(a.x, b.x) * t;
    } else {
        result.x = a.x + (b.x - a.x) * t;
    }
    result.y = a.y + (b.y - a.y) * t;
    return result;
}

} // namespace

void AnimationData::apply(SkeletonPose& pose, float time) const
{
    const std::vector<BoneData>& setup = pose.getData().getBones();
    for (const BoneTimeline& timeline : _boneTimelines) {
        if (timeline.bone < 0 || timeline.bone >= static_cast<int>(setup.size()) || timeline.keys.empty()) {
            continue;
        }
        // Values build on the setup bone, not on the pose, so applying twice does not add up.
        const BoneData& base = setup[timeline.bone];
        SkeletonPose::Bone& bone = pose.getBone(timeline.bone);
        Key value = sample(timeline.keys, time, timeline.kind == TimelineKind::Rotate);
        switch (timeline.kind) {
        case TimelineKind::Rotate:
            bone.rotation = base.rotation + value.x;
            break;
        case TimelineKind::Translate:
            bone.x = base.x + value.x;
            bone.y = base.y + value.y;
            break;
        case TimelineKind::Scale:
            bone.scaleX = base.scaleX * value.x;
            bone.scaleY = base.scaleY * value.y;
            break;
        }
    }
}

} // namespace engine
