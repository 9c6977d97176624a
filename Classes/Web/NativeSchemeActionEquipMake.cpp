/*
 * Hands the link's decoded controller to the equipment make scene and switches to it.
 */
#include "Web/NativeSchemeActionEquipMake.h"

#include "EquipMenu/Make/Direction/EquipMakeScene.h"

void NativeSchemeActionEquipMake::execute()
{
    openSceneWithAccessUrl(EquipMakeScene::_accessUrl, scene_def::SCENE_EQUIP_MAKE);
}
