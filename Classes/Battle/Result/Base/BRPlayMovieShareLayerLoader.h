#pragma once

#include "Battle/Result/Base/BRPlayMovieShareLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BRPlayMovieShareLayer for its layout file; the page's properties load as the engine layer's.
class BRPlayMovieShareLayerLoader
    : public ClassNodeLoader<BRPlayMovieShareLayerLoader, BRPlayMovieShareLayer, engine::LayerLoader> {};
