#pragma once

#include "Battle/Result/Base/BRRewardLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRRewardLayer for its layout file; the page's properties load as the engine layer's.
class BRRewardLayerLoader : public ClassNodeLoader<BRRewardLayerLoader, BRRewardLayer, engine::LayerLoader> {};
