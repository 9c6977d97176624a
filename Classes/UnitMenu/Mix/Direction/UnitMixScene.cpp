#include "UnitMenu/Mix/Direction/UnitMixScene.h"

std::string UnitMixScene::_accessUrl;
int UnitMixScene::_type = 0;

UnitMixScene::~UnitMixScene() = default;

KWLayer* UnitMixScene::changeToContentsLayer()
{
    return nullptr;
}
