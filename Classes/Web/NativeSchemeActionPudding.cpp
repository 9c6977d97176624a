/*
 * Hands the refine scene's static _accessUrl and its scene id to the shared opener.
 */
#include "Web/NativeSchemeActionPudding.h"

#include "EquipMenu/Refine/Direction/EquipRefineScene.h"

void NativeSchemeActionPudding::execute()
{
    openSceneWithAccessUrl(EquipRefineScene::_accessUrl, scene_def::SCENE_EQUIP_REFINE);
}
