#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListEvoBaseSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListEvoBaseSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListEvoBaseSelectLayerLoader, QOXUnitListEvoBaseSelectLayer, engine::LayerLoader> {
};
