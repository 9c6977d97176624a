#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditGuestIconList.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditGuestIconList for layout files; its size and the other layer properties load as
// the engine layer's.
class GardenEditGuestIconListLoader
    : public ClassNodeLoader<GardenEditGuestIconListLoader, GardenEditGuestIconList, engine::LayerLoader> {};
