#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentHelpDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentHelpDialog for its layout file; its properties load as the engine layer's.
class QOXEquipmentHelpDialogLoader
    : public ClassNodeLoader<QOXEquipmentHelpDialogLoader, QOXEquipmentHelpDialog, engine::LayerLoader> {};
