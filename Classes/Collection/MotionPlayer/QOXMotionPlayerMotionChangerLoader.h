#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMotionPlayerMotionChanger for its layout file; its properties load as the engine layer's.
class QOXMotionPlayerMotionChangerLoader
    : public ClassNodeLoader<QOXMotionPlayerMotionChangerLoader, QOXMotionPlayerMotionChanger, engine::LayerLoader> {};
