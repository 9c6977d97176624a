#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXEvoMateDivListLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEvoMateDivListLayer for its layout file; its properties load as the engine layer's.
class QOXEvoMateDivListLayerLoader
    : public ClassNodeLoader<QOXEvoMateDivListLayerLoader, QOXEvoMateDivListLayer, engine::LayerLoader> {};
