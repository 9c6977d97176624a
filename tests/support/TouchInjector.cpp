/*
 * Turns gestures into queued touch and key events, then steps the FrameDriver so that the engine
 * handles them. The single-phase calls queue one event and run one frame; tap, drag and flick are
 * built from them, while longPress queues its own start to keep the hold time exact. Events go to
 * the dispatcher of the current Director, fetched anew for each call.
 */
#include "support/TouchInjector.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "support/FrameDriver.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

void queue(engine::EventTouch::EventCode phase, const engine::Vec2& point, int id)
{
    engine::Director::getInstance()->getEventDispatcher()->queueTouch(phase, id, point);
}

} // namespace

void TouchInjector::began(const engine::Vec2& point, int id)
{
    queue(engine::EventTouch::EventCode::Began, point, id);
    _driver.stepFrames(1);
}

void TouchInjector::moved(const engine::Vec2& point, int id)
{
    queue(engine::EventTouch::EventCode::Moved, point, id);
    _driver.stepFrames(1);
}

void TouchInjector::ended(const engine::Vec2& point, int id)
{
    queue(engine::EventTouch::EventCode::Ended, point, id);
    _driver.stepFrames(1);
}

void TouchInjector::cancelled(const engine::Vec2& point, int id)
{
    queue(engine::EventTouch::EventCode::Cancelled, point, id);
    _driver.stepFrames(1);
}

void TouchInjector::tap(const engine::Vec2& point, int id)
{
    began(point, id);
    ended(point, id);
}

bool TouchInjector::tap(const engine::Node* node, int id)
{
    if (node == nullptr) {
        return false;
    }
    const engine::Rect box = node->getBoundingBox();
    const engine::Vec2 middle(box.getMidX(), box.getMidY());
    // The box is in the parent's space; a node without a parent is placed in the scene's own.
    const engine::Node* parent = node->getParent();
    // The point must be in scene space, so the parent converts it, not the node: the box already
    // includes the node's own position.
    tap(parent != nullptr ? parent->convertToWorldSpace(middle) : middle, id);
    return true;
}

void TouchInjector::longPress(const engine::Vec2& point, double seconds, int id)
{
    // Queued directly because began() would run a frame of its own and make the hold one frame
    // longer than `seconds`.
    queue(engine::EventTouch::EventCode::Began, point, id);
    _driver.stepSeconds(seconds);
    ended(point, id);
}

void TouchInjector::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds, int id)
{
    // The small subtraction keeps rounding noise from adding a move: 0.1 s at a step of 1/60 s may
    // divide to just over 6, which ceil alone would make 7. A zero duration still gives one move.
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / _driver.step() - 1e-4)));
    began(from, id);
    for (int i = 1; i <= steps; ++i) {
        // i starts at 1 and ends at steps, so the first move already leaves `from` and the last
        // lands on `to`: with 4 steps the fractions are 0.25, 0.5, 0.75 and 1.
        moved(from.lerp(to, static_cast<float>(i) / static_cast<float>(steps)), id);
    }
    ended(to, id);
}

void TouchInjector::flick(const engine::Vec2& from, const engine::Vec2& to, int id)
{
    drag(from, to, 0.1, id);
}

void TouchInjector::pressKey(engine::KeyCode code)
{
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Both events are queued before the frame runs, press first, so one frame receives them in
    // that order.
    dispatcher->queueKey(code, true);
    dispatcher->queueKey(code, false);
    _driver.stepFrames(1);
}

void TouchInjector::keyDown(engine::KeyCode code)
{
    engine::Director::getInstance()->getEventDispatcher()->queueKey(code, true);
    _driver.stepFrames(1);
}

void TouchInjector::keyUp(engine::KeyCode code)
{
    engine::Director::getInstance()->getEventDispatcher()->queueKey(code, false);
    _driver.stepFrames(1);
}

} // namespace testsupport
