#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerHelp.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMotionPlayerHelp for its layout file; its properties load as the engine layer's.
class QOXMotionPlayerHelpLoader
    : public ClassNodeLoader<QOXMotionPlayerHelpLoader, QOXMotionPlayerHelp, engine::LayerLoader> {};
