#pragma once

#include "Battle/Stage/BattleClearLayerForCCB.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleClearLayerForCCB for its layout files.
class BattleClearLayerForCCBLoader
    : public ClassNodeLoader<BattleClearLayerForCCBLoader, BattleClearLayerForCCB, engine::LayerLoader> {};
