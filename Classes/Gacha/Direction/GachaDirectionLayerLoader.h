#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaDirectionLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaDirectionLayer for its layout files; their properties load as the engine layer's.
class GachaDirectionLayerLoader
    : public ClassNodeLoader<GachaDirectionLayerLoader, GachaDirectionLayer, engine::LayerLoader> {};
