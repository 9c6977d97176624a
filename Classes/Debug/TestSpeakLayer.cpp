/*
 * Turns the end of a story into one scene change, setting its flag first so that a repeated call
 * does nothing more.
 */
#include "Debug/TestSpeakLayer.h"

#include "Core/Scene/SceneManager.h"
#include "Speak/Direction/SpeakScene.h"

#include "engine/input/EventDispatcher.h"

TestSpeakLayer::~TestSpeakLayer() = default;

void TestSpeakLayer::talkEnd()
{
    if (_returned || SpeakScene::running() == nullptr) {
        return;
    }
    _returned = true;
    getEventDispatcher()->removeEventListenersForTarget(this);
    SceneManager::sharedManager()->replace(scene_def::SCENE_DEBUG_SPEAK_SELECT);
}
