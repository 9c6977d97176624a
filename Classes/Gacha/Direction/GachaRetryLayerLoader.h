#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaRetryLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaRetryLayer for its layout file; its properties load as the engine layer's.
class GachaRetryLayerLoader : public ClassNodeLoader<GachaRetryLayerLoader, GachaRetryLayer, engine::LayerLoader> {};
