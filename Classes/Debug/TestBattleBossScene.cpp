#include "Debug/TestBattleBossScene.h"

TestBattleBossScene::~TestBattleBossScene() = default;
