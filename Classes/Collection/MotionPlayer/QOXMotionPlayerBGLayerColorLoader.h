#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColor.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerColorLoader.h"

// Makes QOXMotionPlayerBGLayerColor for the background layouts; its properties load as the engine
// colour layer's, so the file's colour is the swatch's.
class QOXMotionPlayerBGLayerColorLoader
    : public ClassNodeLoader<QOXMotionPlayerBGLayerColorLoader, QOXMotionPlayerBGLayerColor, engine::LayerColorLoader> {
};
