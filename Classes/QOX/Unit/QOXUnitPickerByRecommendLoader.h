#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByRecommend.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByRecommend for layout files; its properties load as the engine layer's.
class QOXUnitPickerByRecommendLoader
    : public ClassNodeLoader<QOXUnitPickerByRecommendLoader, QOXUnitPickerByRecommend, engine::LayerLoader> {};
