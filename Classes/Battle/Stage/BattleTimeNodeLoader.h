#pragma once

#include "Battle/Stage/BattleTimeNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BattleTimeNode for its layout file.
class BattleTimeNodeLoader : public ClassNodeLoader<BattleTimeNodeLoader, BattleTimeNode, engine::LayerLoader> {};
