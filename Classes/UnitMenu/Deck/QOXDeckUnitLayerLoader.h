#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckUnitLayer for the layout files that hold slot cards; its properties load as the
// engine layer's.
class QOXDeckUnitLayerLoader : public ClassNodeLoader<QOXDeckUnitLayerLoader, QOXDeckUnitLayer, engine::LayerLoader> {};
