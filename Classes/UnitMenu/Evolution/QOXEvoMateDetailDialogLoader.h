#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEvoMateDetailDialog for its layout file; its properties load as the engine layer's.
class QOXEvoMateDetailDialogLoader
    : public ClassNodeLoader<QOXEvoMateDetailDialogLoader, QOXEvoMateDetailDialog, engine::LayerLoader> {};
