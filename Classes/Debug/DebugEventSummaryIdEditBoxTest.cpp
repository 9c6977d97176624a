#include "Debug/DebugEventSummaryIdEditBoxTest.h"

DebugEventSummaryIdEditBoxTest::~DebugEventSummaryIdEditBoxTest() = default;
