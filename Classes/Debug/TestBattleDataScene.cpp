#include "Debug/TestBattleDataScene.h"

TestBattleDataScene::~TestBattleDataScene() = default;
