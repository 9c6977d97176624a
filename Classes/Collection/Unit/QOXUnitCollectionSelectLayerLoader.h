#pragma once

#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitCollectionSelectLayer for its layout file; its properties load as the engine layer's.
class QOXUnitCollectionSelectLayerLoader
    : public ClassNodeLoader<QOXUnitCollectionSelectLayerLoader, QOXUnitCollectionSelectLayer, engine::LayerLoader> {};
