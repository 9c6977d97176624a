#include "Debug/LocalIpScene.h"

LocalIpScene::~LocalIpScene() = default;
