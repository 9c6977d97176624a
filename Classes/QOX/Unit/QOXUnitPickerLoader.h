#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPicker for layout files; its properties load as the engine layer's.
class QOXUnitPickerLoader : public ClassNodeLoader<QOXUnitPickerLoader, QOXUnitPicker, engine::LayerLoader> {};
