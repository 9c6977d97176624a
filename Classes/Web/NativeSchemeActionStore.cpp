/*
 * Asks the platform for the store page first, then goes to the title scene unconditionally.
 */
#include "Web/NativeSchemeActionStore.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"

void NativeSchemeActionStore::execute()
{
    quorel::plugin::PlatformSupport::openStore(KWScene::getStorePackageId());
    replaceScene(scene_def::SCENE_TITLE);
}
