#include "Debug/TestBattleBGScene.h"

TestBattleBGScene::~TestBattleBGScene() = default;
