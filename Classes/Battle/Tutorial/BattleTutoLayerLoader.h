#pragma once

#include "Battle/Tutorial/BattleTutoLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleTutoLayer for its layout file; its properties load as the engine layer's.
class BattleTutoLayerLoader : public ClassNodeLoader<BattleTutoLayerLoader, BattleTutoLayer, engine::LayerLoader> {};
