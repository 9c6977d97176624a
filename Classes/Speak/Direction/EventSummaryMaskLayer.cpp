#include "Speak/Direction/EventSummaryMaskLayer.h"

EventSummaryMaskLayer* EventSummaryMaskLayer::createFromCcbi()
{
    return create();
}
