/*
 * Ends another layout effect that sits beside it under the same parent. Starting to play sets the
 * target's closing timeline going, and finishing forces the target to finish too. The target is
 * looked up by tag both times instead of being kept, so one that has left the parent in between is
 * simply not found.
 */
#include "Battle/Action/BattleCCBDelete.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

void BattleCCBDelete::setup(engine::Dictionary* data)
{
    BattleLayerEffect::setup(data);
    _id = kDeleteID;
    _waitFinish = false;
    // The layer tag names the target; the delete effect itself must not answer to it.
    setTag(0);
}

BattleCCBEffect* BattleCCBDelete::getCCBEffect(engine::Node* node, int tag)
{
    if (node == nullptr || tag <= 0) {
        return nullptr;
    }
    return dynamic_cast<BattleCCBEffect*>(node->getChildByTag(tag));
}

BattleCCBEffect* BattleCCBDelete::endableTarget(engine::Node* node)
{
    BattleCCBEffect* target = getCCBEffect(node, _layerTag);
    return target != nullptr && target != this && target->getID() != kDeleteID ? target : nullptr;
}

void BattleCCBDelete::play(engine::Node* node)
{
    if (BattleCCBEffect* target = endableTarget(node)) {
        std::string timeline = "finish";
        // "finish" stands in only for a missing key; an empty name given by the data starts no
        // timeline.
        if (_setupData && _setupData->objectForKey("TimeLine")) {
            timeline = DataConverter::toString(_setupData->objectForKey("TimeLine"), "");
        }
        target->runAnimationForTimeLine(timeline);
    }
    BattleCCBEffect::play(node);
}

void BattleCCBDelete::finish()
{
    if (BattleCCBEffect* target = endableTarget(getParent())) {
        target->forcedFinish();
    }
    BattleCCBEffect::finish();
}
