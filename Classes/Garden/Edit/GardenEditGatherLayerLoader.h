#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditGatherLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditGatherLayer for its layout file; its properties load as the engine layer's.
class GardenEditGatherLayerLoader
    : public ClassNodeLoader<GardenEditGatherLayerLoader, GardenEditGatherLayer, engine::LayerLoader> {};
