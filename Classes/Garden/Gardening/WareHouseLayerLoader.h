#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Gardening/WareHouseLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes WareHouseLayer for its layout file; its properties load as the engine layer's.
class WareHouseLayerLoader : public ClassNodeLoader<WareHouseLayerLoader, WareHouseLayer, engine::LayerLoader> {};
