#pragma once

#include "Battle/Result/Base/BRAutoAlertLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRAutoAlertLayer for its layout file.
class BRAutoAlertLayerLoader : public ClassNodeLoader<BRAutoAlertLayerLoader, BRAutoAlertLayer, engine::LayerLoader> {};
