#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentSetListPicker for layout files; its properties load as the engine layer's. The
// view registers it under QOXEquipmentSetListPicker::kLoaderName for its own layout.
class QOXEquipmentSetListPickerLoader
    : public ClassNodeLoader<QOXEquipmentSetListPickerLoader, QOXEquipmentSetListPicker, engine::LayerLoader> {};
