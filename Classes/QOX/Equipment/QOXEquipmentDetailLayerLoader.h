#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentDetailLayer for its layout file; its properties load as the engine layer's.
class QOXEquipmentDetailLayerLoader
    : public ClassNodeLoader<QOXEquipmentDetailLayerLoader, QOXEquipmentDetailLayer, engine::LayerLoader> {};
