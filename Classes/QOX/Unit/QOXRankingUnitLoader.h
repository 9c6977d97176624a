#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXRankingUnit.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXRankingUnit for its layout file; its properties load as the engine layer's.
class QOXRankingUnitLoader : public ClassNodeLoader<QOXRankingUnitLoader, QOXRankingUnit, engine::LayerLoader> {};
