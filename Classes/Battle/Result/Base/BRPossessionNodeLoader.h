#pragma once

#include "Battle/Result/Base/BRPossessionNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes BRPossessionNode for its layout file; its properties load as the engine node's.
class BRPossessionNodeLoader : public ClassNodeLoader<BRPossessionNodeLoader, BRPossessionNode, engine::NodeLoader> {};
