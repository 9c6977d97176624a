#pragma once

#include "Battle/Result/Base/BRStartLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRStartLayer for its layout file; the page's properties load as the engine layer's.
class BRStartLayerLoader : public ClassNodeLoader<BRStartLayerLoader, BRStartLayer, engine::LayerLoader> {};
