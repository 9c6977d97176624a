#pragma once

#include "Battle/Stage/BattleStageWinLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleStageWinLayer for its layout file.
class BattleStageWinLayerLoader
    : public ClassNodeLoader<BattleStageWinLayerLoader, BattleStageWinLayer, engine::LayerLoader> {};
