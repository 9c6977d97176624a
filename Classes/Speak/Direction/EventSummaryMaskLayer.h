#pragma once

#include "engine/scene/Layer.h"

// The layer the event summary scene lays over its footer frame; what it shows is its layout's.
class EventSummaryMaskLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EventSummaryMaskLayer)

    // The layer read from "ccbi/eventsummary/EventSummaryMaskLayer.ccbi"; null when it cannot be read.
    static EventSummaryMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "EventSummaryMaskLayer"; }
};
