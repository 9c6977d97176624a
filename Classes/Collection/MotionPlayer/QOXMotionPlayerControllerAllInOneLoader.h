#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerControllerAllInOne.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMotionPlayerControllerAllInOne for its layout file; its properties load as the engine
// layer's.
class QOXMotionPlayerControllerAllInOneLoader
    : public ClassNodeLoader<QOXMotionPlayerControllerAllInOneLoader, QOXMotionPlayerControllerAllInOne,
                             engine::LayerLoader> {};
