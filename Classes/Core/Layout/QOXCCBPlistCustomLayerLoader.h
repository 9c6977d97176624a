#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Layout/QOXCCBPlistCustomLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXCCBPlistCustomLayer for layout files; its properties load as the engine layer's.
// Registered by its callers under "QOXCCBPlistCustomLayer".
class QOXCCBPlistCustomLayerLoader
    : public ClassNodeLoader<QOXCCBPlistCustomLayerLoader, QOXCCBPlistCustomLayer, engine::LayerLoader> {};
