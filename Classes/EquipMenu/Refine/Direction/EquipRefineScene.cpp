#include "EquipMenu/Refine/Direction/EquipRefineScene.h"

std::string EquipRefineScene::_accessUrl;

EquipRefineScene::~EquipRefineScene() = default;

KWLayer* EquipRefineScene::changeToContentsLayer()
{
    return nullptr;
}
