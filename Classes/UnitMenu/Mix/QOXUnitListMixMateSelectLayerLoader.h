#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListMixMateSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListMixMateSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListMixMateSelectLayerLoader, QOXUnitListMixMateSelectLayer, engine::LayerLoader> {
};
