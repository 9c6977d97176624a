#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXEventPointRewardScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEventPointRewardScrollLayer for layout files; its properties load as the engine layer's.
class QOXEventPointRewardScrollLayerLoader
    : public ClassNodeLoader<QOXEventPointRewardScrollLayerLoader, QOXEventPointRewardScrollLayer,
                             engine::LayerLoader> {};
