#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Equip/QOXUnitEquipResultDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitEquipResultDialog for layout files; its properties load as the engine layer's.
class QOXUnitEquipResultDialogLoader
    : public ClassNodeLoader<QOXUnitEquipResultDialogLoader, QOXUnitEquipResultDialog, engine::LayerLoader> {};
