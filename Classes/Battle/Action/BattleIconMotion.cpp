/*
 * Prepares a face motion by copying the delay, the executor's character number and the name that
 * belongs to its id into the base motion.
 */
#include "Battle/Action/BattleIconMotion.h"

#include "Battle/Action/BattleIconMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/platform/Log.h"

void BattleIconMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* /*target*/,
                             engine::Dictionary* settings)
{
    if (settings != nullptr) {
        setDelay(BattleMotionSupport::numberSetting(settings, "Delay", 0.0f));
    }
    if (executor != nullptr) {
        setCharacterNumber(executor->getTargetCharacterNumber());
    } else {
        engine::Log::error("BattleIconMotion", "set up without the character's layer");
    }
    // Depends on the id alone; an id outside the table gives an empty name.
    setActionName(BattleIconMotionCreator::getMotionName(getID()));
}
