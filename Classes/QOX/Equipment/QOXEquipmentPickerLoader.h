#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentPicker.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentPicker for layout files; its properties load as the engine layer's. The pages
// that place the picker register it under QOXEquipmentPicker::kLoaderName for their own layouts.
class QOXEquipmentPickerLoader
    : public ClassNodeLoader<QOXEquipmentPickerLoader, QOXEquipmentPicker, engine::LayerLoader> {};
