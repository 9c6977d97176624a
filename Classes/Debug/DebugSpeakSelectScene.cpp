#include "Debug/DebugSpeakSelectScene.h"

DebugSpeakSelectScene::~DebugSpeakSelectScene() = default;
