#include "Debug/TestBattleCharacterScene.h"

TestBattleCharacterScene::~TestBattleCharacterScene() = default;
