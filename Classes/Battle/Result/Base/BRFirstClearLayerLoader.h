#pragma once

#include "Battle/Result/Base/BRFirstClearLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRFirstClearLayer for its layout file; the page's properties load as the engine layer's.
class BRFirstClearLayerLoader
    : public ClassNodeLoader<BRFirstClearLayerLoader, BRFirstClearLayer, engine::LayerLoader> {};
