#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEvoMateNormalListLayer for its layout file; its properties load as the engine layer's.
class QOXEvoMateNormalListLayerLoader
    : public ClassNodeLoader<QOXEvoMateNormalListLayerLoader, QOXEvoMateNormalListLayer, engine::LayerLoader> {};
