#pragma once

#include "Battle/Result/Base/BREquipAndRecipeLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BREquipAndRecipeLayer for its layout file; the page's properties load as the engine layer's.
class BREquipAndRecipeLayerLoader
    : public ClassNodeLoader<BREquipAndRecipeLayerLoader, BREquipAndRecipeLayer, engine::LayerLoader> {};
