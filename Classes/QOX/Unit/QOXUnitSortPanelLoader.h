#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitSortPanel.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitSortPanel for its layout file; its properties load as the engine layer's.
class QOXUnitSortPanelLoader : public ClassNodeLoader<QOXUnitSortPanelLoader, QOXUnitSortPanel, engine::LayerLoader> {};
