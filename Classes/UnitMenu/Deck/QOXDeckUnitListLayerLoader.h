#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckUnitListLayer for the layout files that hold the slot list; its properties load as
// the engine layer's.
class QOXDeckUnitListLayerLoader
    : public ClassNodeLoader<QOXDeckUnitListLayerLoader, QOXDeckUnitListLayer, engine::LayerLoader> {};
