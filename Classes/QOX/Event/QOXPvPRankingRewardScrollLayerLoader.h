#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXPvPRankingRewardScrollLayer for layout files; its properties load as the engine layer's.
class QOXPvPRankingRewardScrollLayerLoader
    : public ClassNodeLoader<QOXPvPRankingRewardScrollLayerLoader, QOXPvPRankingRewardScrollLayer,
                             engine::LayerLoader> {};
