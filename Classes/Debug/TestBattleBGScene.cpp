/*
 * Puts the background test layer where the base scene would build its battle layer, and leaves the
 * other steps to the base scene.
 */
#include "Debug/TestBattleBGScene.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Debug/TestBattleBGLayer.h"

#include "engine/base/Ref.h"

TestBattleBGScene::~TestBattleBGScene() = default;

KWLayer* TestBattleBGScene::changeToContentsLayer()
{
    if (getRunningLayerId() != LAYER_ID_BUILD_BATTLE_LAYER) {
        return BattleScene::changeToContentsLayer();
    }
    TestBattleBGLayer* layer = TestBattleBGLayer::create();
    if (layer != nullptr) {
        // Only its geometry is used; it is never shown.
        engine::RefPtr<BattleLayer> templateLayer(BattleLayer::createFromCcbi());
        if (templateLayer) {
            layer->setupWithBattleLayer(templateLayer.get());
        }
        replaceCurrentContentsLayer(layer);
    }
    // The run step is requested even when no layer could be created; the method then returns null.
    changeRunningLayerId(LAYER_ID_RUN_BATTLE_LAYER);
    return layer;
}
