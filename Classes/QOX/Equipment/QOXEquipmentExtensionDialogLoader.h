#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentExtensionDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentExtensionDialog for its layout file; its properties load as the engine layer's.
class QOXEquipmentExtensionDialogLoader
    : public ClassNodeLoader<QOXEquipmentExtensionDialogLoader, QOXEquipmentExtensionDialog, engine::LayerLoader> {};
