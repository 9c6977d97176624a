#include "Battle/Stage/BattleStageWinLayer.h"

#include "Battle/Stage/BattleDirectionSupport.h"
#include "Battle/Stage/BattleStageWinLayerLoader.h"

#include "engine/layout/AnimationManager.h"

#include <cstring>

BattleStageWinLayer* BattleStageWinLayer::createFromCcbi()
{
    auto* layer = BattleDirectionSupport::readLayout<BattleStageWinLayer>(kLayoutFile, kLoaderName,
                                                                          BattleStageWinLayerLoader::create());
    if (layer != nullptr) {
        layer->_animationManager = BattleDirectionSupport::takeTimelines(layer, layer);
        return layer;
    }
    // Without its picture the direction has nothing to play: the battle goes on to the next wave
    // rather than waiting for a timeline that never ends.
    layer = create();
    if (layer != nullptr) {
        layer->_completed = true;
    }
    return layer;
}

BattleStageWinLayer::~BattleStageWinLayer()
{
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
}

bool BattleStageWinLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    _completed = false;
    return true;
}

void BattleStageWinLayer::completedAnimationSequenceNamed(const char* name)
{
    if (name != nullptr && std::strcmp(name, kTimeline) == 0) {
        _completed = true;
    }
}
