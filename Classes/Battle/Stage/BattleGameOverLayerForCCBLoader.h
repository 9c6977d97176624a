#pragma once

#include "Battle/Stage/BattleGameOverLayerForCCB.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleGameOverLayerForCCB for its layout files.
class BattleGameOverLayerForCCBLoader
    : public ClassNodeLoader<BattleGameOverLayerForCCBLoader, BattleGameOverLayerForCCB, engine::LayerLoader> {};
