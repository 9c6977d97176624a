#pragma once

#include "Battle/Result/Base/BRLevelUpLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRLevelUpLayer for its layout file; the page's properties load as the engine layer's.
class BRLevelUpLayerLoader : public ClassNodeLoader<BRLevelUpLayerLoader, BRLevelUpLayer, engine::LayerLoader> {};
