#pragma once

#include "Battle/Result/PvP/PvPBRStartLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes PvPBRStartLayer for its layout file; the page's properties load as the engine layer's.
class PvPBRStartLayerLoader : public ClassNodeLoader<PvPBRStartLayerLoader, PvPBRStartLayer, engine::LayerLoader> {};
