#pragma once

#include "Battle/Result/PvP/PvPBRRewardLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes PvPBRRewardLayer for its layout file; the page's properties load as the engine layer's.
class PvPBRRewardLayerLoader : public ClassNodeLoader<PvPBRRewardLayerLoader, PvPBRRewardLayer, engine::LayerLoader> {};
