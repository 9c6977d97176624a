#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXPossessionFullDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXPossessionFullDialog for its layout files; its properties load as the engine layer's.
class QOXPossessionFullDialogLoader
    : public ClassNodeLoader<QOXPossessionFullDialogLoader, QOXPossessionFullDialog, engine::LayerLoader> {};
