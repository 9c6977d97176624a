#include "Battle/BaseLayer/BattleLayerManager.h"

#include "Battle/BaseLayer/BattleLayer.h"

BattleStageLayer* BattleLayerManager::getStageLayer()
{
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getStageLayer() : nullptr;
}

BattlePartyStatusLayer* BattleLayerManager::getPartyStatusLayer()
{
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getPartyStatusLayer() : nullptr;
}

Battle::StageInfoLayer* BattleLayerManager::getStageInfoLayer()
{
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getStageInfoLayer() : nullptr;
}
