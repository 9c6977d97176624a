#pragma once

#include "Battle/Result/Base/BREquipDetailLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BREquipDetailLayer for its layout file; the pop-up's properties load as the engine layer's.
class BREquipDetailLayerLoader
    : public ClassNodeLoader<BREquipDetailLayerLoader, BREquipDetailLayer, engine::LayerLoader> {};
