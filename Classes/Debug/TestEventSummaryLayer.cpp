#include "Debug/TestEventSummaryLayer.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/TestEventSummaryLayerLoader.h"
#include "Debug/TestEventSummaryScene.h"

TestEventSummaryLayer::~TestEventSummaryLayer() = default;

TestEventSummaryLayer* TestEventSummaryLayer::createFromCcbiWithEventId(int eventId)
{
    return dynamic_cast<TestEventSummaryLayer*>(
        EventSummaryLayer::createFromCcbiWithEventId(eventId, TestEventSummaryLayerLoader::create()));
}

void TestEventSummaryLayer::nextTalk()
{
    if (TestEventSummaryScene::running() == nullptr) {
        return;
    }
    if (!getLastFlg()) {
        EventSummaryLayer::nextTalk();
        return;
    }
    if (_returned) {
        return;
    }
    _returned = true;
    SceneManager::sharedManager()->replace(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT);
}
