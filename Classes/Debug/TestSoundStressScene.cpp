/*
 * Keeps the screen awake from a successful init until the destructor, which gives it back even
 * when init had failed.
 */
#include "Debug/TestSoundStressScene.h"

#include "Core/Platform/PlatformSupport.h"

TestSoundStressScene::~TestSoundStressScene()
{
    quorel::plugin::PlatformSupport::keepScreen(false);
}

bool TestSoundStressScene::init()
{
    if (!OneLayerTestScene::init()) {
        return false;
    }
    quorel::plugin::PlatformSupport::keepScreen(true);
    return true;
}
