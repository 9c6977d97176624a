#include "Debug/DebugDlScene.h"

DebugDlScene::~DebugDlScene() = default;
