#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentSortPanel.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEquipmentSortPanel for its layout file; its properties load as the engine layer's.
class QOXEquipmentSortPanelLoader
    : public ClassNodeLoader<QOXEquipmentSortPanelLoader, QOXEquipmentSortPanel, engine::LayerLoader> {};
