#include "Debug/TestEventSummaryScene.h"

TestEventSummaryScene::~TestEventSummaryScene() = default;
