#pragma once

#include "Battle/Stage/BattleActInfoLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleActInfoLayer for its layout file.
class BattleActInfoLayerLoader
    : public ClassNodeLoader<BattleActInfoLayerLoader, BattleActInfoLayer, engine::LayerLoader> {};
