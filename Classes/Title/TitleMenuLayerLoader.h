#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Title/TitleMenuLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes TitleMenuLayer for its layout file.
class TitleMenuLayerLoader : public ClassNodeLoader<TitleMenuLayerLoader, TitleMenuLayer, engine::LayerLoader> {};
