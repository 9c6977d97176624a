#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByAttribute.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByAttribute for layout files; its properties load as the engine layer's.
class QOXUnitPickerByAttributeLoader
    : public ClassNodeLoader<QOXUnitPickerByAttributeLoader, QOXUnitPickerByAttribute, engine::LayerLoader> {};
