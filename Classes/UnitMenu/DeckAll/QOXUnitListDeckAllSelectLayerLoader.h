#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitListDeckAllSelectLayer for layout files; its properties load as the engine layer's.
class QOXUnitListDeckAllSelectLayerLoader
    : public ClassNodeLoader<QOXUnitListDeckAllSelectLayerLoader, QOXUnitListDeckAllSelectLayer, engine::LayerLoader> {
};
