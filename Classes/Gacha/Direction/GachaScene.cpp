#include "Gacha/Direction/GachaScene.h"

std::string GachaScene::_accessUrl;

GachaScene::~GachaScene() = default;
