#pragma once

#include "Battle/Menu/BattleMenuLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleMenuLayer for its layout file.
class BattleMenuLayerLoader : public ClassNodeLoader<BattleMenuLayerLoader, BattleMenuLayer, engine::LayerLoader> {};
