#include "Speak/Direction/EventSummaryLayer.h"

EventSummaryLayer::~EventSummaryLayer() = default;

EventSummaryLayer* EventSummaryLayer::createFromCcbiWithEventId(int /*eventId*/)
{
    return nullptr;
}
