#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMotionPlayerBGChanger for its layout file; its properties load as the engine layer's.
class QOXMotionPlayerBGChangerLoader
    : public ClassNodeLoader<QOXMotionPlayerBGChangerLoader, QOXMotionPlayerBGChanger, engine::LayerLoader> {};
