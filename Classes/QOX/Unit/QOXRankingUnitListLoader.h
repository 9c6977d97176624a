#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXRankingUnitList.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXRankingUnitList for its layout file; its properties load as the engine layer's.
class QOXRankingUnitListLoader
    : public ClassNodeLoader<QOXRankingUnitListLoader, QOXRankingUnitList, engine::LayerLoader> {};
