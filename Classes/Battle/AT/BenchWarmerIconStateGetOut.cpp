/*
 * Backs the icon out from wherever its node stands now, without a tag because this state has no
 * update that waits for the end.
 */
#include "Battle/AT/BenchWarmerIconStateGetOut.h"

#include "Battle/AT/BenchWarmerIcon.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/MoveTo.h"

namespace Battle {

namespace {

constexpr float kEndX = -200.0f;
// Points per second.
constexpr float kSpeed = 300.0f;

} // namespace

void BenchWarmerIconStateGetOut::start(BenchWarmerIcon& icon)
{
    engine::Node* node = icon.getNode();
    if (node == nullptr) {
        return;
    }
    const engine::Vec2 from = node->getPosition();
    // From x 70 the way is 270 points, so it takes 0.9 seconds.
    node->runAction(
        engine::EaseBackIn::create(engine::MoveTo::create((from.x - kEndX) / kSpeed, engine::Vec2(kEndX, from.y))));
}

} // namespace Battle
