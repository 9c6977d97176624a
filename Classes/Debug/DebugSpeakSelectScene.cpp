#include "Debug/DebugSpeakSelectScene.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/DebugSpeakIdEditBoxTest.h"
#include "Speak/Direction/SpeakScene.h"

DebugSpeakSelectScene::~DebugSpeakSelectScene() = default;

std::string DebugSpeakSelectScene::storyPathOf(int id)
{
    return "storyj/story/" + std::to_string(id) + "/9/9";
}

void DebugSpeakSelectScene::play(int id)
{
    SpeakScene::_accessUrl = storyPathOf(id);
    SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_SPEAK);
}

DebugSpeakIdEditBoxTest* DebugSpeakSelectScene::createIdEditor() const
{
    return DebugSpeakIdEditBoxTest::create();
}
