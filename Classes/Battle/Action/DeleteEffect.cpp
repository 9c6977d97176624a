#include "Battle/Action/DeleteEffect.h"

#include "Battle/Action/ControlEffectPlacement.h"

void DeleteEffect::setup(engine::Dictionary* data)
{
    _id = kDeleteID;
    _filepath = "delete";
    _finishedRemoveFlag = true;
    ControlEffectPlacement::placeOffStage(this);
    BattleLayerEffect::setup(data);
    _waitFinish = false;
    // The layer tag names the target; the delete effect itself must not answer to it.
    setTag(0);
}

void DeleteEffect::play(engine::Node* node)
{
    // The target is looked for where the effect is played, as the layout delete effect does: the
    // effect never joins a node, so a search among its own parent's children would find nothing.
    if (node != nullptr && _layerTag > 0) {
        auto* target = dynamic_cast<BattleLayerEffect*>(node->getChildByTag(_layerTag));
        if (target != nullptr && target != this && target->getID() != kDeleteID) {
            target->forcedFinish();
        }
    }
    // Nothing is left to wait for.
    setFinishStatus(true);
}
