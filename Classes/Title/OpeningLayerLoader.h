#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Title/OpeningLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes OpeningLayer for its layout file.
class OpeningLayerLoader : public ClassNodeLoader<OpeningLayerLoader, OpeningLayer, engine::LayerLoader> {};
