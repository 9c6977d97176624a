#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "ManyBattle/MBConfUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes MBConfUILayer for its layout file; its properties load as the engine layer's.
class MBConfUILayerLoader : public ClassNodeLoader<MBConfUILayerLoader, MBConfUILayer, engine::LayerLoader> {};
