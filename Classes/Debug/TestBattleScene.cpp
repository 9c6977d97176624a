#include "Debug/TestBattleScene.h"

TestBattleScene::~TestBattleScene() = default;
