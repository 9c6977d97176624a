/*
 * Glides the icon to the place it holds at the start; a place changed during the glide is picked
 * up afterwards by Waiting.
 */
#include "Battle/AT/BenchWarmerIconStateMove.h"

#include "Battle/AT/BenchWarmerIcon.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"

namespace Battle {

namespace {

// Fixed, so a near and a far move take equally long.
constexpr float kDuration = 1.5f;
constexpr float kEaseRate = 2.0f;

} // namespace

void BenchWarmerIconStateMove::start(BenchWarmerIcon& icon)
{
    icon.runMoveAfterPause(engine::EaseOut::create(engine::MoveTo::create(kDuration, icon.getPosition()), kEaseRate),
                           kActionTag);
}

void BenchWarmerIconStateMove::update(BenchWarmerIcon& icon)
{
    icon.waitWhileRunning(kActionTag);
}

} // namespace Battle
