#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXUnitPickerByDeck for layout files; its properties load as the engine layer's.
class QOXUnitPickerByDeckLoader
    : public ClassNodeLoader<QOXUnitPickerByDeckLoader, QOXUnitPickerByDeck, engine::LayerLoader> {};
