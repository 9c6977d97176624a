#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellList.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerBySellList for layout files; its properties load as the engine layer's.
class QOXUnitPickerBySellListLoader
    : public ClassNodeLoader<QOXUnitPickerBySellListLoader, QOXUnitPickerBySellList, engine::LayerLoader> {};
