#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditPurchaseDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditPurchaseDialog for its layout files; its properties load as the engine layer's.
class GardenEditPurchaseDialogLoader
    : public ClassNodeLoader<GardenEditPurchaseDialogLoader, GardenEditPurchaseDialog, engine::LayerLoader> {};
