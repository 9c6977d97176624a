#pragma once

#include "Battle/Result/Base/BRRecipeNode.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/NodeLoader.h"

// Makes BRRecipeNode for its layout file; its properties load as the engine node's.
class BRRecipeNodeLoader : public ClassNodeLoader<BRRecipeNodeLoader, BRRecipeNode, engine::NodeLoader> {};
