#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Mix/QOXSLvHelpDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXSLvHelpDialog for its layout file; its properties load as the engine layer's.
class QOXSLvHelpDialogLoader : public ClassNodeLoader<QOXSLvHelpDialogLoader, QOXSLvHelpDialog, engine::LayerLoader> {};
