#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChanger.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXTestMotionPlayerMotionChanger for the collection's layout file.
class QOXTestMotionPlayerMotionChangerLoader
    : public ClassNodeLoader<QOXTestMotionPlayerMotionChangerLoader, QOXTestMotionPlayerMotionChanger,
                             engine::LayerLoader> {};
