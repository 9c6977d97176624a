#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListDetailLayer for its layout file; its properties load as the engine layer's.
class QOXUnitListDetailLayerLoader
    : public ClassNodeLoader<QOXUnitListDetailLayerLoader, QOXUnitListDetailLayer, engine::LayerLoader> {};
