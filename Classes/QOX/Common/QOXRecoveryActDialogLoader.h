#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXRecoveryActDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXRecoveryActDialog for its layout file; its properties load as the engine layer's.
class QOXRecoveryActDialogLoader
    : public ClassNodeLoader<QOXRecoveryActDialogLoader, QOXRecoveryActDialog, engine::LayerLoader> {};
