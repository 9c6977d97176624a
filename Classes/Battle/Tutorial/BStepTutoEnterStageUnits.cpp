/*
 * Starts the normal entry, then asks the battle system for the footsteps, which are skipped
 * without one.
 */
#include "Battle/Tutorial/BStepTutoEnterStageUnits.h"

#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

// At a play speed of 1, a footstep every 0.2 seconds gives about 5.
constexpr float kFootstepsSeconds = 1.0f;

} // namespace

void BStepTutoEnterStageUnits::updateFirst(float dt)
{
    BStepEnterStageUnits::updateFirst(dt);
    if (Battle::System* system = BattleStepContext::system()) {
        system->soundEffectPlayOfStep(kFootstepsSeconds);
    }
}
