/*
 * Passes the property's data to the background layer; without data it returns before even looking
 * for the layer.
 */
#include "Battle/Action/BGEffectTask.h"

#include "Battle/Stage/BattleBGLayer.h"

void BGEffectTask::play()
{
    engine::Dictionary* data = getProperty()->getSomethingData();
    if (data == nullptr) {
        return;
    }
    if (auto* background = requireNode<BattleBGLayer>("executor", "BGEffectTask", "background layer")) {
        background->actionWithData(data);
    }
}
