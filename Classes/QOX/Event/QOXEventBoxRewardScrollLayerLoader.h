#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEventBoxRewardScrollLayer for layout files; its properties load as the engine layer's.
class QOXEventBoxRewardScrollLayerLoader
    : public ClassNodeLoader<QOXEventBoxRewardScrollLayerLoader, QOXEventBoxRewardScrollLayer, engine::LayerLoader> {};
