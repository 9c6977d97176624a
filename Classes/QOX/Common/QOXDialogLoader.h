#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDialog for its layout file; its properties load as the engine layer's.
class QOXDialogLoader : public ClassNodeLoader<QOXDialogLoader, QOXDialog, engine::LayerLoader> {};
