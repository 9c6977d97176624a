#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByUnitListSelect.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByUnitListSelect for layout files; its properties load as the engine layer's.
class QOXUnitPickerByUnitListSelectLoader
    : public ClassNodeLoader<QOXUnitPickerByUnitListSelectLoader, QOXUnitPickerByUnitListSelect, engine::LayerLoader> {
};
