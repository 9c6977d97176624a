#pragma once

#include "Battle/Result/PvP/PvPBRFooterNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes PvPBRFooterNode for its layout file; its properties load as the engine node's.
class PvPBRFooterNodeLoader : public ClassNodeLoader<PvPBRFooterNodeLoader, PvPBRFooterNode, engine::NodeLoader> {};
