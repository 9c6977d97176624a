#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerControllerAllInOne.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXTestMotionPlayerControllerAllInOne for the collection's all-in-one layout.
class QOXTestMotionPlayerControllerAllInOneLoader
    : public ClassNodeLoader<QOXTestMotionPlayerControllerAllInOneLoader, QOXTestMotionPlayerControllerAllInOne,
                             engine::LayerLoader> {};
