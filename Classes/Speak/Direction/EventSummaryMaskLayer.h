#pragma once

#include "engine/scene/Layer.h"

// The layer the event summary scene lays over its footer frame; what it shows is its layout's.
class EventSummaryMaskLayer : public engine::Layer {
public:
    static constexpr const char* kLoaderName = "EventSummaryMaskLayer";
    static constexpr const char* kLayoutFile = "ccbi/eventsummary/EventSummaryMaskLayer.ccbi";

    ENGINE_CREATE_FUNC(EventSummaryMaskLayer)

    // The layer read from its layout; null (with a log line) when the file does not load as this class.
    static EventSummaryMaskLayer* createFromCcbi();

    std::string getDumpClassName() const override { return "EventSummaryMaskLayer"; }
};
