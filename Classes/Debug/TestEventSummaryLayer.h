#pragma once

#include "Speak/Direction/EventSummaryLayer.h"

// The event summary test scene's opening: the production opening, except that the press after the
// closing opens the event-summary picker instead of following the result URL.
class TestEventSummaryLayer : public EventSummaryLayer {
public:
    ENGINE_CREATE_FUNC(TestEventSummaryLayer)

    ~TestEventSummaryLayer() override;

    // The event's layout read with the test layer's loader; null (with a log line) as the
    // production layer's.
    static TestEventSummaryLayer* createFromCcbiWithEventId(int eventId);

    // On an event summary test scene only: after the closing, a new picker replaces the running
    // scene (once); before it, the production step.
    void nextTalk() override;

    std::string getDumpClassName() const override { return "TestEventSummaryLayer"; }

private:
    bool _returned = false;
};
