#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Title/TitleLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes TitleLayer for its layout file; the layer's properties load as the engine layer's.
class TitleLayerLoader : public ClassNodeLoader<TitleLayerLoader, TitleLayer, engine::LayerLoader> {};
