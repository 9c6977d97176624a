#include "engine/actions/Animation.h"

#include "engine/platform/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create()
{
    return createWithInit<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops)
{
    auto* animation = new (std::nothrow) Animation();
    if (animation == nullptr) {
        return nullptr;
    }
    if (!animation->initWithSpriteFrames(frames, delayPerUnit, loops)) {
        delete animation;
        return nullptr;
    }
    animation->autorelease();
    return animation;
}

bool Animation::init()
{
    return true;
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    _delayPerUnit = delayPerUnit < 0.0f ? 0.0f : delayPerUnit;
    _loops = loops;
    return true;
}

Animation::~Animation()
{
    for (SpriteFrame* frame : _frames) {
        frame->release();
    }
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        Log::error("Animation", "cannot add a null sprite frame");
        return;
    }
    frame->retain();
    _frames.push_back(frame);
}

float Animation::getDuration() const
{
    return _delayPerUnit * static_cast<float>(_frames.size());
}

Animation* Animation::clone() const
{
    return createWithSpriteFrames(_frames, _delayPerUnit, _loops);
}

} // namespace engine
