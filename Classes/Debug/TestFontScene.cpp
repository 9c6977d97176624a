#include "Debug/TestFontScene.h"

TestFontScene::~TestFontScene() = default;
