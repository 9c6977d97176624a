#pragma once

#if DH_DEBUG_TOOLS

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXPageMenuForDebug.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXPageMenuForDebug for its layout file; its properties load as the engine layer's.
class QOXPageMenuForDebugLoader
    : public ClassNodeLoader<QOXPageMenuForDebugLoader, QOXPageMenuForDebug, engine::LayerLoader> {};

#endif
