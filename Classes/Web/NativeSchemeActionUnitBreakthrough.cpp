/*
 * Sets the static _type before opening, because the mix action opens the same scene with 1.
 */
#include "Web/NativeSchemeActionUnitBreakthrough.h"

#include "UnitMenu/Mix/Direction/UnitMixScene.h"

void NativeSchemeActionUnitBreakthrough::execute()
{
    UnitMixScene::_type = 2;
    openSceneWithAccessUrl(UnitMixScene::_accessUrl, scene_def::SCENE_UNIT_MIX);
}
