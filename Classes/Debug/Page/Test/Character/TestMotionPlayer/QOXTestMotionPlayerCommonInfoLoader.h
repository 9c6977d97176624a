#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXTestMotionPlayerCommonInfo for the collection's layout file.
class QOXTestMotionPlayerCommonInfoLoader
    : public ClassNodeLoader<QOXTestMotionPlayerCommonInfoLoader, QOXTestMotionPlayerCommonInfo, engine::LayerLoader> {
};
