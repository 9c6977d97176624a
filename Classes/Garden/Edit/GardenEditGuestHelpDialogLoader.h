#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Edit/GardenEditGuestHelpDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes GardenEditGuestHelpDialog for its layout file; its properties load as the engine layer's.
class GardenEditGuestHelpDialogLoader
    : public ClassNodeLoader<GardenEditGuestHelpDialogLoader, GardenEditGuestHelpDialog, engine::LayerLoader> {};
