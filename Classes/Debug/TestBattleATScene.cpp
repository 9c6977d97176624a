#include "Debug/TestBattleATScene.h"

TestBattleATScene::~TestBattleATScene() = default;
