#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListEquipUnitSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListEquipUnitSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListEquipUnitSelectLayerLoader, QOXUnitListEquipUnitSelectLayer,
                             engine::LayerLoader> {};
