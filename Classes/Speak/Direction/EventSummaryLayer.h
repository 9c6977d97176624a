#pragma once

#include "Core/Scene/KWLayer.h"

// The event's opening: the talks are numbered timelines of the event's own layout, stepped by its
// "next" and "skip" buttons.
class EventSummaryLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(EventSummaryLayer)

    ~EventSummaryLayer() override;

    // The layer read from "ccbi/eventsummary/EventSummaryLayer<eventId>.ccbi"; null when that
    // layout cannot be read.
    static EventSummaryLayer* createFromCcbiWithEventId(int eventId);

    std::string getDumpClassName() const override { return "EventSummaryLayer"; }
};
