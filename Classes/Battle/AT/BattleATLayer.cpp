#include "Battle/AT/BattleATLayer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleCharacterOwner.h"

#include "engine/base/Array.h"

namespace {

void applyWaitBack(engine::Array* characters)
{
    if (!characters) {
        return;
    }
    for (engine::Ref* item : *characters) {
        auto* character = dynamic_cast<BattleCharacter*>(item);
        if (!character || !character->isTargetEnable() || !(character->getWaitBack() > 0.0f)) {
            continue;
        }
        if (character->isAddedAbnormalEffectOfATStop()) {
            // The restart wait is only ever set over a cleared one.
            const float restart = character->getRestartWait() + character->getWaitBack();
            character->resetRestartWait();
            character->setRestartWait(restart);
        } else {
            character->addWait(character->getWaitBack());
        }
        character->resetWaitBack();
    }
}

} // namespace

void BattleATLayer::setupForAfterPlay()
{
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    applyWaitBack(owner.getUnits());
    applyWaitBack(owner.getEnemiesOfBattle(owner.getRunningBattleDataIndex()));
}
