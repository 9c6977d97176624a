/*
 * Passes the speak scene's static _accessUrl and its scene id to the shared opener.
 */
#include "Web/NativeSchemeActionStory.h"

#include "Speak/Direction/SpeakScene.h"

void NativeSchemeActionStory::execute()
{
    openSceneWithAccessUrl(SpeakScene::_accessUrl, scene_def::SCENE_SPEAK);
}
