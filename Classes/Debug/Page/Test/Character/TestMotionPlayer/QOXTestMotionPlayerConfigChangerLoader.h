#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChanger.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXTestMotionPlayerConfigChanger for the collection's layout file.
class QOXTestMotionPlayerConfigChangerLoader
    : public ClassNodeLoader<QOXTestMotionPlayerConfigChangerLoader, QOXTestMotionPlayerConfigChanger,
                             engine::LayerLoader> {};
