#include "Debug/DebugEventSummarySelectScene.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/DebugEventSummaryIdEditBoxTest.h"
#include "Speak/Direction/EventSummaryScene.h"

DebugEventSummarySelectScene::~DebugEventSummarySelectScene() = default;

void DebugEventSummarySelectScene::play(int id)
{
    EventSummaryScene::_accessUrl = std::to_string(id);
    SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_EVENT_SUMMARY);
}

DebugSpeakIdEditBoxTest* DebugEventSummarySelectScene::createIdEditor() const
{
    return DebugEventSummaryIdEditBoxTest::create();
}
