#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfo.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMotionPlayerCommonInfo for its layout file; its properties load as the engine layer's.
class QOXMotionPlayerCommonInfoLoader
    : public ClassNodeLoader<QOXMotionPlayerCommonInfoLoader, QOXMotionPlayerCommonInfo, engine::LayerLoader> {};
