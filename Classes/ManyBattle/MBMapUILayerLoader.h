#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "ManyBattle/MBMapUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes MBMapUILayer for its layout file; its properties load as the engine layer's.
class MBMapUILayerLoader : public ClassNodeLoader<MBMapUILayerLoader, MBMapUILayer, engine::LayerLoader> {};
