#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditDetailDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditDetailDialog for its layout file; its properties load as the engine layer's.
class GardenEditDetailDialogLoader
    : public ClassNodeLoader<GardenEditDetailDialogLoader, GardenEditDetailDialog, engine::LayerLoader> {};
