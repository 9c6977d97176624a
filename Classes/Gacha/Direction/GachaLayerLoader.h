#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaLayer for its layout file; its properties load as the engine layer's.
class GachaLayerLoader : public ClassNodeLoader<GachaLayerLoader, GachaLayer, engine::LayerLoader> {};
