#include "EquipMenu/Make/Direction/EquipMakeScene.h"

std::string EquipMakeScene::_accessUrl;

EquipMakeScene::~EquipMakeScene() = default;

KWLayer* EquipMakeScene::changeToContentsLayer()
{
    return nullptr;
}
