#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Login/QOXLoginSheetLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXLoginSheetLayer for its layout file; its properties load as the engine layer's.
class QOXLoginSheetLayerLoader
    : public ClassNodeLoader<QOXLoginSheetLayerLoader, QOXLoginSheetLayer, engine::LayerLoader> {};
