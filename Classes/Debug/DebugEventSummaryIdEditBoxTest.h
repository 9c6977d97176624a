#pragma once

#include "Debug/DebugSpeakIdEditBoxTest.h"

// The event-summary picker's id editor: the story picker's twin, over the same stored id.
class DebugEventSummaryIdEditBoxTest : public DebugSpeakIdEditBoxTest {
public:
    ENGINE_CREATE_FUNC(DebugEventSummaryIdEditBoxTest)

    ~DebugEventSummaryIdEditBoxTest() override;

    std::string getDumpClassName() const override { return "DebugEventSummaryIdEditBoxTest"; }
};
