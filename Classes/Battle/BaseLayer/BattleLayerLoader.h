#pragma once

#include "Battle/BaseLayer/BattleLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleLayer for its layout file; its properties load as the engine layer's.
class BattleLayerLoader : public ClassNodeLoader<BattleLayerLoader, BattleLayer, engine::LayerLoader> {};
