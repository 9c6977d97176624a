#pragma once

#include "Battle/Menu/BattleContinueLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleContinueLayer for its layout file.
class BattleContinueLayerLoader
    : public ClassNodeLoader<BattleContinueLayerLoader, BattleContinueLayer, engine::LayerLoader> {};
