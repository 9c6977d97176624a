#pragma once

#include "Battle/Result/Base/BRAutoLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRAutoLayer for its layout file.
class BRAutoLayerLoader : public ClassNodeLoader<BRAutoLayerLoader, BRAutoLayer, engine::LayerLoader> {};
