#include "Debug/TestSoundStressScene.h"

TestSoundStressScene::~TestSoundStressScene() = default;
