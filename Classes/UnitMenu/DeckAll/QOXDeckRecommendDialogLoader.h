#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/DeckAll/QOXDeckRecommendDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXDeckRecommendDialog for its layout file; its properties load as the engine layer's.
class QOXDeckRecommendDialogLoader
    : public ClassNodeLoader<QOXDeckRecommendDialogLoader, QOXDeckRecommendDialog, engine::LayerLoader> {};
