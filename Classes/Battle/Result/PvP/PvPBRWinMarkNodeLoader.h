#pragma once

#include "Battle/Result/PvP/PvPBRWinMarkNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes PvPBRWinMarkNode for its layout file; its properties load as the engine node's.
class PvPBRWinMarkNodeLoader : public ClassNodeLoader<PvPBRWinMarkNodeLoader, PvPBRWinMarkNode, engine::NodeLoader> {};
