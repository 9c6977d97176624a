#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Profile/QOXProfileUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXProfileUILayer for its layout file; its properties load as the engine layer's.
class QOXProfileUILayerLoader
    : public ClassNodeLoader<QOXProfileUILayerLoader, QOXProfileUILayer, engine::LayerLoader> {};
