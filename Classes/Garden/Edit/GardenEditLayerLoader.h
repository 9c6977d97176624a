#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditLayer for its layout file; its properties load as the engine layer's.
class GardenEditLayerLoader : public ClassNodeLoader<GardenEditLayerLoader, GardenEditLayer, engine::LayerLoader> {};
