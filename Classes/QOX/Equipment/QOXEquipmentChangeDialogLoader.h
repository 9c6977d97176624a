#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentChangeDialog for its layout file; its properties load as the engine layer's.
class QOXEquipmentChangeDialogLoader
    : public ClassNodeLoader<QOXEquipmentChangeDialogLoader, QOXEquipmentChangeDialog, engine::LayerLoader> {};
