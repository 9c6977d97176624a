#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditGuestListLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditGuestListLayer for its two layout files; its properties load as the engine
// layer's.
class GardenEditGuestListLayerLoader
    : public ClassNodeLoader<GardenEditGuestListLayerLoader, GardenEditGuestListLayer, engine::LayerLoader> {};
