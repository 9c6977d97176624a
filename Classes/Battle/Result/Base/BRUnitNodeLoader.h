#pragma once

#include "Battle/Result/Base/BRUnitNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes BRUnitNode for its layout file; its properties load as the engine node's.
class BRUnitNodeLoader : public ClassNodeLoader<BRUnitNodeLoader, BRUnitNode, engine::NodeLoader> {};
