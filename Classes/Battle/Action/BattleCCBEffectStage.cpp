/*
 * Names the layout's root class, passes the matching loader to the base set-up, then mirrors for
 * enemies.
 */
#include "Battle/Action/BattleCCBEffectStage.h"

#include "Battle/Action/BattleCCBEffectStageLoader.h"

void BattleCCBEffectStage::setup(engine::Dictionary* data)
{
    setRootLayerCustomClass("BattleCCBEffectStage");
    BattleCCBEffect::setup(data, BattleCCBEffectStageLoader::create());
    reverseForEnemyExecutor();
}
