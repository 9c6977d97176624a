#pragma once

#include "Battle/Result/PvP/PvPBattleResultLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes PvPBattleResultLayer for its layout file; the layer's properties load as the engine layer's.
class PvPBattleResultLayerLoader
    : public ClassNodeLoader<PvPBattleResultLayerLoader, PvPBattleResultLayer, engine::LayerLoader> {};
