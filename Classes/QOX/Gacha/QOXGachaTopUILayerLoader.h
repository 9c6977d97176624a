#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Gacha/QOXGachaTopUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXGachaTopUILayer for its layout file; its properties load as the engine layer's.
class QOXGachaTopUILayerLoader
    : public ClassNodeLoader<QOXGachaTopUILayerLoader, QOXGachaTopUILayer, engine::LayerLoader> {};
