/*
 * Passes the property's data to the target view, and returns before looking for that view when
 * there is none.
 */
#include "Battle/Action/DropItemTask.h"

#include "Battle/Stage/BattleCharacterLayer.h"

void DropItemTask::play()
{
    engine::Dictionary* data = getProperty()->getSomethingData();
    if (data == nullptr) {
        return;
    }
    if (auto* target = requireNode<BattleCharacterLayer>("target", "DropItemTask", "target view")) {
        target->playDropEffect(data);
    }
}
