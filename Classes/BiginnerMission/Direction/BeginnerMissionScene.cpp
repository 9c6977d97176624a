#include "BiginnerMission/Direction/BeginnerMissionScene.h"

std::string BeginnerMissionScene::_accessUrl;

BeginnerMissionScene::~BeginnerMissionScene() = default;

KWLayer* BeginnerMissionScene::changeToContentsLayer()
{
    return nullptr;
}
