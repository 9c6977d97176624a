#include "Debug/TestSoundScene.h"

TestSoundScene::~TestSoundScene() = default;
