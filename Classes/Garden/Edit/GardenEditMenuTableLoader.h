#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditMenuTable.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditMenuTable for layout files; its properties load as the engine layer's.
class GardenEditMenuTableLoader
    : public ClassNodeLoader<GardenEditMenuTableLoader, GardenEditMenuTable, engine::LayerLoader> {};
