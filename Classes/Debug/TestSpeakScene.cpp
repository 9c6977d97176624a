#include "Debug/TestSpeakScene.h"

TestSpeakScene::~TestSpeakScene() = default;
