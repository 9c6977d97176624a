#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/QOXMixUnitLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMixUnitLayer for the layout files that hold the panel; its properties load as the
// engine layer's.
class QOXMixUnitLayerLoader : public ClassNodeLoader<QOXMixUnitLayerLoader, QOXMixUnitLayer, engine::LayerLoader> {};
