#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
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
    float loops = static_cast<float>(std::max(1u, _animation->getLoops()));
    // Position within the current loop; the very end shows the last frame.
    float within = t >= 1.0f ? 1.0f : std::fmod(std::max(0.0f, t) * loops, 1.0f);
    int index = std::min(count - 1, static_cast<int>(std::floor(within * static_cast<float>(count))));
    if (index == _currentIndex) {
        return;
    }
    _currentIndex = index;
    _target->setSpriteFrame(frames[static_cast<std::size_t>(index)]);
}

} // namespace engine
