#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/TestEventSummaryLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes TestEventSummaryLayer for an event's layout file; its properties load as the engine layer's.
class TestEventSummaryLayerLoader
    : public ClassNodeLoader<TestEventSummaryLayerLoader, TestEventSummaryLayer, engine::LayerLoader> {};
