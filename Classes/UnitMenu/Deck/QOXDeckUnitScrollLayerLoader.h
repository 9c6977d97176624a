#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckUnitScrollLayer for the layout files that hold the party sheet; its properties load
// as the engine layer's.
class QOXDeckUnitScrollLayerLoader
    : public ClassNodeLoader<QOXDeckUnitScrollLayerLoader, QOXDeckUnitScrollLayer, engine::LayerLoader> {};
