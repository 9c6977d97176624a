#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaMaskLayer for its layout file; its properties load as the engine layer's.
class GachaMaskLayerLoader : public ClassNodeLoader<GachaMaskLayerLoader, GachaMaskLayer, engine::LayerLoader> {};
