#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Sell/QOXSellDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXSellDialog for layout files; its properties load as the engine layer's.
class QOXSellDialogLoader : public ClassNodeLoader<QOXSellDialogLoader, QOXSellDialog, engine::LayerLoader> {};
