/*
 * Moves both scenes by one window length in the same direction. The chosen side only decides the
 * starting offset; the base class resets the positions at the end.
 */
#include "engine/director/TransitionSlideIn.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/director/Director.h"

namespace engine {

TransitionSlideIn* TransitionSlideIn::create(float duration, Scene* scene, Side side)
{
    return createWithInit<TransitionSlideIn>(duration, scene, side);
}

bool TransitionSlideIn::init(float duration, Scene* scene, Side side)
{
    _side = side;
    return initWithDuration(duration, scene);
}

void TransitionSlideIn::startTransition()
{
    Size win = Director::getInstance()->getWinSize();
    Vec2 offset;
    switch (_side) {
    case Side::Left:
        offset = Vec2(-win.width, 0.0f);
        break;
    case Side::Right:
        offset = Vec2(win.width, 0.0f);
        break;
    case Side::Top:
        offset = Vec2(0.0f, win.height);
        break;
    case Side::Bottom:
        offset = Vec2(0.0f, -win.height);
        break;
    }
    // With a 480 wide window and Side::Left, the incoming scene goes from x -480 to 0 while the
    // outgoing one moves by +480, so their edges stay together.
    _inScene->setPosition(offset);
    _inScene->runAction(MoveTo::create(_duration, Vec2::ZERO));
    _outScene->runAction(MoveBy::create(_duration, -offset));
}

} // namespace engine
