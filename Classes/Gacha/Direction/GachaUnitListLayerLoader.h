#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaUnitListLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaUnitListLayer for its layout file; its properties load as the engine layer's.
class GachaUnitListLayerLoader : public ClassNodeLoader<GachaUnitListLayerLoader, GachaUnitListLayer, engine::LayerLoader> {};
