#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListBreakthroughMateSelectLayer for layout files; its properties load as the engine
// layer's.
class QOXUnitListBreakthroughMateSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListBreakthroughMateSelectLayerLoader, QOXUnitListBreakthroughMateSelectLayer,
                             engine::LayerLoader> {};
