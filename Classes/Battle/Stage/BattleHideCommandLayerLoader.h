#pragma once

#include "Battle/Stage/BattleHideCommandLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleHideCommandLayer for its layout file.
class BattleHideCommandLayerLoader
    : public ClassNodeLoader<BattleHideCommandLayerLoader, BattleHideCommandLayer, engine::LayerLoader> {};
