#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/EventSummaryLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EventSummaryLayer for an event's layout file; its properties load as the engine layer's.
class EventSummaryLayerLoader
    : public ClassNodeLoader<EventSummaryLayerLoader, EventSummaryLayer, engine::LayerLoader> {};
