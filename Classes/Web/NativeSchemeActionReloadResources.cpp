/*
 * Replaces the current scene with the title scene without reading the controller.
 */
#include "Web/NativeSchemeActionReloadResources.h"

void NativeSchemeActionReloadResources::execute()
{
    replaceScene(scene_def::SCENE_TITLE);
}
