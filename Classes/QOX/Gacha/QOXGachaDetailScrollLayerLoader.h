#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Gacha/QOXGachaDetailScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXGachaDetailScrollLayer for layout files; its properties load as the engine layer's.
class QOXGachaDetailScrollLayerLoader
    : public ClassNodeLoader<QOXGachaDetailScrollLayerLoader, QOXGachaDetailScrollLayer, engine::LayerLoader> {};
