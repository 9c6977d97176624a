#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentListSelectLayer for layout files; its properties load as the engine layer's.
class QOXEquipmentListSelectLayerLoader
    : public ClassNodeLoader<QOXEquipmentListSelectLayerLoader, QOXEquipmentListSelectLayer, engine::LayerLoader> {};
