#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/List/QOXUnitListSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListSelectLayerLoader, QOXUnitListSelectLayer, engine::LayerLoader> {};
