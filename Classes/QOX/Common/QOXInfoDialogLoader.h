#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXInfoDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXInfoDialog for its layout file; its properties load as the engine layer's.
class QOXInfoDialogLoader : public ClassNodeLoader<QOXInfoDialogLoader, QOXInfoDialog, engine::LayerLoader> {};
