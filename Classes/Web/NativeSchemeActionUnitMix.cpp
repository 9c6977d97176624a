/*
 * Sets _type to 1 first, as the static may still hold the limit break's 2.
 */
#include "Web/NativeSchemeActionUnitMix.h"

#include "UnitMenu/Mix/Direction/UnitMixScene.h"

void NativeSchemeActionUnitMix::execute()
{
    UnitMixScene::_type = 1;
    openSceneWithAccessUrl(UnitMixScene::_accessUrl, scene_def::SCENE_UNIT_MIX);
}
