#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByEquipUnit.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByEquipUnit for layout files; its properties load as the engine layer's.
class QOXUnitPickerByEquipUnitLoader
    : public ClassNodeLoader<QOXUnitPickerByEquipUnitLoader, QOXUnitPickerByEquipUnit, engine::LayerLoader> {};
