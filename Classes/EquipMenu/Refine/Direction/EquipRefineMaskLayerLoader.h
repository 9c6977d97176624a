#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Refine/Direction/EquipRefineMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipRefineMaskLayer for its layout file; its properties load as the engine layer's.
class EquipRefineMaskLayerLoader : public ClassNodeLoader<EquipRefineMaskLayerLoader, EquipRefineMaskLayer, engine::LayerLoader> {};
