#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/Direction/UnitMixMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes UnitMixMaskLayer for its layout file; its properties load as the engine layer's.
class UnitMixMaskLayerLoader : public ClassNodeLoader<UnitMixMaskLayerLoader, UnitMixMaskLayer, engine::LayerLoader> {};
