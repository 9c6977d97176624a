#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditHeader.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditHeader for its layout file; its properties load as the engine layer's.
class GardenEditHeaderLoader : public ClassNodeLoader<GardenEditHeaderLoader, GardenEditHeader, engine::LayerLoader> {};
