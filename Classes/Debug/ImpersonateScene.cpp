#include "Debug/ImpersonateScene.h"

ImpersonateScene::~ImpersonateScene() = default;
