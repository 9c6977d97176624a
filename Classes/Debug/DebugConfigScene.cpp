#include "Debug/DebugConfigScene.h"

DebugConfigScene::~DebugConfigScene() = default;
