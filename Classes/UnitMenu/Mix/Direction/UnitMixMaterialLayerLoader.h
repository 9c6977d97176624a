#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes UnitMixMaterialLayer for its layout files; its properties load as the engine layer's.
class UnitMixMaterialLayerLoader
    : public ClassNodeLoader<UnitMixMaterialLayerLoader, UnitMixMaterialLayer, engine::LayerLoader> {};
