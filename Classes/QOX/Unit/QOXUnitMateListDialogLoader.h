#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitMateListDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitMateListDialog for its layout files; its properties load as the engine layer's.
class QOXUnitMateListDialogLoader
    : public ClassNodeLoader<QOXUnitMateListDialogLoader, QOXUnitMateListDialog, engine::LayerLoader> {};
