#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "ManyBattle/MBConfContainerLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes MBConfContainerLayer for its layout file; its properties load as the engine layer's.
class MBConfContainerLayerLoader : public ClassNodeLoader<MBConfContainerLayerLoader, MBConfContainerLayer, engine::LayerLoader> {};
