#include "Debug/TestCrashScene.h"

TestCrashScene::~TestCrashScene() = default;
