#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipRefineMissLayer for its layout file; its properties load as the engine layer's.
class EquipRefineMissLayerLoader : public ClassNodeLoader<EquipRefineMissLayerLoader, EquipRefineMissLayer, engine::LayerLoader> {};
