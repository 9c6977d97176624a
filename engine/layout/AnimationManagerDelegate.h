#pragma once

namespace engine {

// Told by an animation manager of each timeline that has played to its end, chained ones
// included; a timeline replaced by another before its end is not reported.
class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;

    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

} // namespace engine
