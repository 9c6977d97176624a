#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/View/GardenUnitDetailLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenUnitDetailLayer for its layout file; its properties load as the engine layer's.
class GardenUnitDetailLayerLoader
    : public ClassNodeLoader<GardenUnitDetailLayerLoader, GardenUnitDetailLayer, engine::LayerLoader> {};
