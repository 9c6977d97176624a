#pragma once

#include "Battle/Result/Base/BRFriendLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRFriendLayer for its layout file; the page's properties load as the engine layer's.
class BRFriendLayerLoader : public ClassNodeLoader<BRFriendLayerLoader, BRFriendLayer, engine::LayerLoader> {};
