#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Deck/QOXDeckNumberLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckNumberLayer for its layout file; its properties load as the engine layer's.
class QOXDeckNumberLayerLoader
    : public ClassNodeLoader<QOXDeckNumberLayerLoader, QOXDeckNumberLayer, engine::LayerLoader> {};
