#pragma once

#include "Battle/Menu/Help/BattleHelpLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleHelpLayer for the help pages' layout files.
class BattleHelpLayerLoader : public ClassNodeLoader<BattleHelpLayerLoader, BattleHelpLayer, engine::LayerLoader> {};
