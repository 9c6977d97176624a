#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Deck/QOXDeckUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckUILayer for its layout file; its properties load as the engine layer's.
class QOXDeckUILayerLoader : public ClassNodeLoader<QOXDeckUILayerLoader, QOXDeckUILayer, engine::LayerLoader> {};
