#pragma once

#include "Battle/Result/Base/BRMateNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes BRMateNode for its layout file; its properties load as the engine node's.
class BRMateNodeLoader : public ClassNodeLoader<BRMateNodeLoader, BRMateNode, engine::NodeLoader> {};
