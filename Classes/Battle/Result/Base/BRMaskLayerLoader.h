#pragma once

#include "Battle/Result/Base/BRMaskLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRMaskLayer for its layout file; the mask's properties load as the engine layer's.
class BRMaskLayerLoader : public ClassNodeLoader<BRMaskLayerLoader, BRMaskLayer, engine::LayerLoader> {};
