#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/Direction/UnitMixResultLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes UnitMixResultLayer for its layout file; its properties load as the engine layer's.
class UnitMixResultLayerLoader
    : public ClassNodeLoader<UnitMixResultLayerLoader, UnitMixResultLayer, engine::LayerLoader> {};
