#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListMixBaseSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListMixBaseSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListMixBaseSelectLayerLoader, QOXUnitListMixBaseSelectLayer, engine::LayerLoader> {
};
