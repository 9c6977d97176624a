#include "Debug/DebugEventSummarySelectScene.h"

DebugEventSummarySelectScene::~DebugEventSummarySelectScene() = default;
