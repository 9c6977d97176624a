#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXEventRewardScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEventRewardScrollLayer for layout files; its properties load as the engine layer's.
class QOXEventRewardScrollLayerLoader
    : public ClassNodeLoader<QOXEventRewardScrollLayerLoader, QOXEventRewardScrollLayer, engine::LayerLoader> {};
