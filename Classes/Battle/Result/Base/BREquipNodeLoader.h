#pragma once

#include "Battle/Result/Base/BREquipNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes BREquipNode for its layout file; its properties load as the engine node's.
class BREquipNodeLoader : public ClassNodeLoader<BREquipNodeLoader, BREquipNode, engine::NodeLoader> {};
