#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListSelectBaseLayer for layout files; its properties load as the engine layer's.
class QOXUnitListSelectBaseLayerLoader
    : public ClassNodeLoader<QOXUnitListSelectBaseLayerLoader, QOXUnitListSelectBaseLayer, engine::LayerLoader> {};
