#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByEvo.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByEvo for layout files; its properties load as the engine layer's.
class QOXUnitPickerByEvoLoader
    : public ClassNodeLoader<QOXUnitPickerByEvoLoader, QOXUnitPickerByEvo, engine::LayerLoader> {};
