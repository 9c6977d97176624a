#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckNumberScrollLayer for the layout files that hold the party number column (its own
// and the party page's); its properties load as the engine layer's.
class QOXDeckNumberScrollLayerLoader
    : public ClassNodeLoader<QOXDeckNumberScrollLayerLoader, QOXDeckNumberScrollLayer, engine::LayerLoader> {};
