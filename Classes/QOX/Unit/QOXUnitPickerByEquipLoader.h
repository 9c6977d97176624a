#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByEquip.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByEquip for layout files; its properties load as the engine layer's.
class QOXUnitPickerByEquipLoader
    : public ClassNodeLoader<QOXUnitPickerByEquipLoader, QOXUnitPickerByEquip, engine::LayerLoader> {};
