#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Gacha/Direction/GachaResultLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes GachaResultLayer for its layout file; its properties load as the engine layer's.
class GachaResultLayerLoader : public ClassNodeLoader<GachaResultLayerLoader, GachaResultLayer, engine::LayerLoader> {};
