#pragma once

#include "Battle/Result/Base/BRHeaderLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRHeaderLayer for its layout file; the header's properties load as the engine layer's.
class BRHeaderLayerLoader : public ClassNodeLoader<BRHeaderLayerLoader, BRHeaderLayer, engine::LayerLoader> {};
