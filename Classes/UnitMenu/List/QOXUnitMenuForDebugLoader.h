#pragma once

#if DH_DEBUG_TOOLS

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/List/QOXUnitMenuForDebug.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitMenuForDebug for its layout file; its properties load as the engine layer's.
class QOXUnitMenuForDebugLoader
    : public ClassNodeLoader<QOXUnitMenuForDebugLoader, QOXUnitMenuForDebug, engine::LayerLoader> {};

#endif
