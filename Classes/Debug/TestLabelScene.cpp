#include "Debug/TestLabelScene.h"

TestLabelScene::~TestLabelScene() = default;
