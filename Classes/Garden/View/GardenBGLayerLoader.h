#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/View/GardenBGLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenBGLayer for its layout file; its properties load as the engine layer's.
class GardenBGLayerLoader : public ClassNodeLoader<GardenBGLayerLoader, GardenBGLayer, engine::LayerLoader> {};
