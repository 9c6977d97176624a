#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Sell/QOXSellListSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXSellListSelectLayer for layout files; its properties load as the engine layer's.
class QOXSellListSelectLayerLoader
    : public ClassNodeLoader<QOXSellListSelectLayerLoader, QOXSellListSelectLayer, engine::LayerLoader> {};
