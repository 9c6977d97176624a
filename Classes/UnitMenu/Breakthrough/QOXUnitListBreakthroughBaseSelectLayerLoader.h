#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListBreakthroughBaseSelectLayer for layout files; its properties load as the engine
// layer's.
class QOXUnitListBreakthroughBaseSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListBreakthroughBaseSelectLayerLoader, QOXUnitListBreakthroughBaseSelectLayer,
                             engine::LayerLoader> {};
