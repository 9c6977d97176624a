#pragma once

#include "Battle/Result/Base/BRUnitAndMateLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRUnitAndMateLayer for its layout file; the page's properties load as the engine layer's.
class BRUnitAndMateLayerLoader
    : public ClassNodeLoader<BRUnitAndMateLayerLoader, BRUnitAndMateLayer, engine::LayerLoader> {};
