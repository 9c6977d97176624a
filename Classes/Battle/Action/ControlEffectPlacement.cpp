#include "Battle/Action/ControlEffectPlacement.h"

#include "Battle/Action/BattleLayerEffect.h"

namespace ControlEffectPlacement {

void placeOffStage(BattleLayerEffect* effect)
{
    if (effect != nullptr) {
        effect->setPosition(-1000.0f, -1000.0f);
    }
}

} // namespace ControlEffectPlacement
