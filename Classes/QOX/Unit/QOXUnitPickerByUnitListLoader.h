#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByUnitList.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByUnitList for layout files; its properties load as the engine layer's.
class QOXUnitPickerByUnitListLoader
    : public ClassNodeLoader<QOXUnitPickerByUnitListLoader, QOXUnitPickerByUnitList, engine::LayerLoader> {};
