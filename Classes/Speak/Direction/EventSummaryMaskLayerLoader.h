#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/EventSummaryMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EventSummaryMaskLayer for its layout file; its properties load as the engine layer's.
class EventSummaryMaskLayerLoader
    : public ClassNodeLoader<EventSummaryMaskLayerLoader, EventSummaryMaskLayer, engine::LayerLoader> {};
