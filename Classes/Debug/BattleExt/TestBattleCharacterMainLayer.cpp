#include "Debug/BattleExt/TestBattleCharacterMainLayer.h"

TestBattleCharacterMainLayer::~TestBattleCharacterMainLayer() = default;
