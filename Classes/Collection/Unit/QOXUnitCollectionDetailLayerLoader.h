#pragma once

#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitCollectionDetailLayer for its layout files; its properties load as the engine layer's.
class QOXUnitCollectionDetailLayerLoader
    : public ClassNodeLoader<QOXUnitCollectionDetailLayerLoader, QOXUnitCollectionDetailLayer, engine::LayerLoader> {};
