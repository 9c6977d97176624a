#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaOpenLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaOpenLayer for its layout files; their properties load as the engine layer's.
class GachaOpenLayerLoader : public ClassNodeLoader<GachaOpenLayerLoader, GachaOpenLayer, engine::LayerLoader> {};
