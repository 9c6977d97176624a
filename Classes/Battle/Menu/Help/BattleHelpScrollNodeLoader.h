#pragma once

#include "Battle/Menu/Help/BattleHelpScrollNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes BattleHelpScrollNode for its layout file.
class BattleHelpScrollNodeLoader
    : public ClassNodeLoader<BattleHelpScrollNodeLoader, BattleHelpScrollNode, engine::NodeLoader> {};
