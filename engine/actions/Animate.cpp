#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/base/TimeTolerance.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    return createWithInit<Animate>(animation);
}

Animate::~Animate()
{
    if (_animation) {
        _animation->release();
    }
}

bool Animate::init(Animation* animation)
{
    if (animation == nullptr || animation->getFrames().empty()) {
        Log::error("Animate", "needs an animation with frames");
        return false;
    }
    animation->retain();
    _animation = animation;
    return initWithDuration(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())));
}

Animate* Animate::clone() const
{
    return create(_animation->clone());
}

Animate* Animate::reverse() const
{
    std::vector<SpriteFrame*> frames(_animation->getFrames().rbegin(), _animation->getFrames().rend());
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    return reversed ? create(reversed) : nullptr;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _currentIndex = -1;
}

void Animate::update(float t)
{
    if (_target == nullptr) {
        return;
    }
    const std::vector<SpriteFrame*>& frames = _animation->getFrames();
    int count = static_cast<int>(frames.size());
    // Counted in pictures shown since the start, over all loops. t is a float, so a picture whose
    // time the frame time has reached may be a rounding short; the very end shows the last one.
    double total = static_cast<double>(std::max(1u, _animation->getLoops())) * count;
    double slack = _duration > 0.0f ? TimeTolerance::SECONDS / _duration * total : 0.0;
    double shown = std::max(0.0, static_cast<double>(t)) * total + slack;
    int index = count - 1;
    if (t < 1.0f && shown < total) {
        index = static_cast<int>(std::fmod(std::floor(shown), static_cast<double>(count)));
    }
    if (index == _currentIndex) {
        return;
    }
    _currentIndex = index;
    _target->setSpriteFrame(frames[static_cast<std::size_t>(index)]);
}

} // namespace engine
