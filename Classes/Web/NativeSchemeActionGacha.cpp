/*
 * Hands the link's decoded controller to the gacha scene and switches to it.
 */
#include "Web/NativeSchemeActionGacha.h"

#include "Gacha/Direction/GachaScene.h"

void NativeSchemeActionGacha::execute()
{
    openSceneWithAccessUrl(GachaScene::_accessUrl, scene_def::SCENE_GACHA);
}
