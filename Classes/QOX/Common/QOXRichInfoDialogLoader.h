#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXRichInfoDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXRichInfoDialog for its layout file; its properties load as the engine layer's.
class QOXRichInfoDialogLoader
    : public ClassNodeLoader<QOXRichInfoDialogLoader, QOXRichInfoDialog, engine::LayerLoader> {};
