/*
 * Puts the icon left of the row at its place's height, slides it in, and lets it rest once the
 * tagged action has ended.
 */
#include "Battle/AT/BenchWarmerIconStateEnter.h"

#include "Battle/AT/BenchWarmerIcon.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"

namespace Battle {

namespace {

constexpr float kStartX = -100.0f;
// Points per second.
constexpr float kSpeed = 200.0f;

} // namespace

void BenchWarmerIconStateEnter::start(BenchWarmerIcon& icon)
{
    if (icon.getNode() == nullptr) {
        return;
    }
    const engine::Vec2& place = icon.getPosition();
    icon.getNode()->setPosition(engine::Vec2(kStartX, place.y));
    // The time grows with the distance: a place at x 140 gives 240 / 200 = 1.2 seconds, after the
    // pause.
    icon.runMoveAfterPause(engine::EaseBackOut::create(engine::MoveTo::create((place.x - kStartX) / kSpeed, place)),
                           kActionTag);
}

void BenchWarmerIconStateEnter::update(BenchWarmerIcon& icon)
{
    icon.waitWhileRunning(kActionTag);
}

} // namespace Battle
