/*
 * Moves the executor home before the inherited set-up runs, so that whatever it takes from the
 * layer's position is already home.
 */
#include "Battle/Action/BackPositionByJumpDownFadeMotion.h"

#include "Battle/Stage/BattleCharacterLayer.h"

void BackPositionByJumpDownFadeMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                             engine::Dictionary* settings)
{
    if (executor != nullptr) {
        executor->setPosition(executor->getDefaultPosition());
    }
    JumpDownAndFadeInMotion::setup(executor, target, settings);
}
