#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/QOXMixConfUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMixConfUILayer for its layout file; its properties load as the engine layer's.
class QOXMixConfUILayerLoader
    : public ClassNodeLoader<QOXMixConfUILayerLoader, QOXMixConfUILayer, engine::LayerLoader> {};
