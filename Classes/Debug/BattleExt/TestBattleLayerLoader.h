#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Debug/BattleExt/TestBattleLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes TestBattleLayer for its layout file; its properties load as the engine layer's.
class TestBattleLayerLoader : public ClassNodeLoader<TestBattleLayerLoader, TestBattleLayer, engine::LayerLoader> {};
