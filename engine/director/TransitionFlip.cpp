#include "engine/director/TransitionFlip.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace engine {

TransitionFlip* TransitionFlip::create(float duration, Scene* scene, Orientation orientation)
{
    return createWithInit<TransitionFlip>(duration, scene, orientation);
}

bool TransitionFlip::init(float duration, Scene* scene, Orientation orientation)
{
    _orientation = orientation;
    return initWithDuration(duration, scene);
}

bool TransitionFlip::isAboutHorizontalAxis() const
{
    return _orientation == Orientation::UpOver || _orientation == Orientation::DownOver;
}

void TransitionFlip::startTransition()
{
    // Seen from the front, a card turning about an axis shrinks to nothing along the other axis
    // and grows back.
    bool horizontal = isAboutHorizontalAxis();
    float half = _duration / 2.0f;
    auto edgeOn = [horizontal](float duration) {
        return horizontal ? ScaleTo::create(duration, 1.0f, 0.0f) : ScaleTo::create(duration, 0.0f, 1.0f);
    };
    if (horizontal) {
        _inScene->setScale(1.0f, 0.0f);
    } else {
        _inScene->setScale(0.0f, 1.0f);
    }
    _inScene->setVisible(false);
    _outScene->runAction(Sequence::create(edgeOn(half), CallFunc::create([this]() {
                                              _outScene->setVisible(false);
                                              _inScene->setVisible(true);
                                          })));
    _inScene->runAction(Sequence::create(DelayTime::create(half), ScaleTo::create(half, 1.0f)));
}

} // namespace engine
