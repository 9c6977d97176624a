#pragma once

#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleTutoInfoLayer for its layout file; its properties load as the engine layer's.
class BattleTutoInfoLayerLoader
    : public ClassNodeLoader<BattleTutoInfoLayerLoader, BattleTutoInfoLayer, engine::LayerLoader> {};
