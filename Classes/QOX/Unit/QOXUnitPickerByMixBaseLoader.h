#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByMixBase.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByMixBase for layout files; its properties load as the engine layer's.
class QOXUnitPickerByMixBaseLoader
    : public ClassNodeLoader<QOXUnitPickerByMixBaseLoader, QOXUnitPickerByMixBase, engine::LayerLoader> {};
