#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXTestMotionPlayerBGChanger for the collection's layout files.
class QOXTestMotionPlayerBGChangerLoader
    : public ClassNodeLoader<QOXTestMotionPlayerBGChangerLoader, QOXTestMotionPlayerBGChanger, engine::LayerLoader> {};
