#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitParamNode.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitParamNode for layout files; its properties load as the engine layer's.
class QOXUnitParamNodeLoader : public ClassNodeLoader<QOXUnitParamNodeLoader, QOXUnitParamNode, engine::LayerLoader> {
};
