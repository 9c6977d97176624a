#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMotionPlayerConfigChanger for its layout file; its properties load as the engine layer's.
class QOXMotionPlayerConfigChangerLoader
    : public ClassNodeLoader<QOXMotionPlayerConfigChangerLoader, QOXMotionPlayerConfigChanger, engine::LayerLoader> {};
