#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByAttributeSelect.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByAttributeSelect for layout files; its properties load as the engine layer's.
class QOXUnitPickerByAttributeSelectLoader
    : public ClassNodeLoader<QOXUnitPickerByAttributeSelectLoader, QOXUnitPickerByAttributeSelect,
                             engine::LayerLoader> {};
