#include "Debug/BattleExt/TestBattleATLayer.h"

TestBattleATLayer::~TestBattleATLayer() = default;
