#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGLayerColor.h"

#include "engine/layout/LayerColorLoader.h"

// Makes QOXTestMotionPlayerBGLayerColor for the swatches of the collection's background layouts;
// the file's colour is the swatch's.
class QOXTestMotionPlayerBGLayerColorLoader
    : public ClassNodeLoader<QOXTestMotionPlayerBGLayerColorLoader, QOXTestMotionPlayerBGLayerColor,
                             engine::LayerColorLoader> {};
