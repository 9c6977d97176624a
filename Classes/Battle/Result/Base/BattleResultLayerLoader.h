#pragma once

#include "Battle/Result/Base/BattleResultLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleResultLayer for its layout file; the layer's properties load as the engine layer's.
class BattleResultLayerLoader
    : public ClassNodeLoader<BattleResultLayerLoader, BattleResultLayer, engine::LayerLoader> {};
