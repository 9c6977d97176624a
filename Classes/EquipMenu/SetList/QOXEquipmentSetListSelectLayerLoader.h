#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/SetList/QOXEquipmentSetListSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentSetListSelectLayer for layout files; its properties load as the engine layer's.
class QOXEquipmentSetListSelectLayerLoader
    : public ClassNodeLoader<QOXEquipmentSetListSelectLayerLoader, QOXEquipmentSetListSelectLayer,
                             engine::LayerLoader> {};
