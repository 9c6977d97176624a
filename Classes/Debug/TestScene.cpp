#include "Debug/TestScene.h"

TestScene::~TestScene() = default;
