#pragma once

#include "Battle/Result/Base/BRUnitDetailLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRUnitDetailLayer for its layout file; the pop-up's properties load as the engine layer's.
class BRUnitDetailLayerLoader
    : public ClassNodeLoader<BRUnitDetailLayerLoader, BRUnitDetailLayer, engine::LayerLoader> {};
