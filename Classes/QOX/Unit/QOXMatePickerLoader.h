#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXMatePicker.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMatePicker for layout files; its properties load as the engine layer's. The
// training-material page registers it for its own layout.
class QOXMatePickerLoader : public ClassNodeLoader<QOXMatePickerLoader, QOXMatePicker, engine::LayerLoader> {};
