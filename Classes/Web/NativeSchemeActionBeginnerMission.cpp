/*
 * Hands the link's decoded controller to the beginner mission scene and switches to it.
 */
#include "Web/NativeSchemeActionBeginnerMission.h"

#include "BiginnerMission/Direction/BeginnerMissionScene.h"

void NativeSchemeActionBeginnerMission::execute()
{
    openSceneWithAccessUrl(BeginnerMissionScene::_accessUrl, scene_def::SCENE_BEGINNER_MISSION);
}
