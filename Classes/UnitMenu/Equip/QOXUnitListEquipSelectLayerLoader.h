#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListEquipSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListEquipSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListEquipSelectLayerLoader, QOXUnitListEquipSelectLayer, engine::LayerLoader> {};
