#include "Debug/TestEventSummaryScene.h"

#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/DebugIdSelectScene.h"
#include "Debug/TestEventSummaryLayer.h"
#include "Speak/Direction/EventSummaryData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <optional>

TestEventSummaryScene::~TestEventSummaryScene() = default;

std::string TestEventSummaryScene::documentOf(int eventId)
{
    engine::Dictionary* document = engine::Dictionary::create();
    document->setObject(engine::Integer::create(eventId), "EVENT_ID");
    document->setObject(engine::Integer::create(kBgmNo), "BGM_NO");
    document->setObject(engine::String::create(kResultUrl), "RESULT_URL");
    return KWJSON::convertObjectToString(document);
}

TestEventSummaryScene* TestEventSummaryScene::running()
{
    return dynamic_cast<TestEventSummaryScene*>(engine::Director::getInstance()->getRunningScene());
}

void TestEventSummaryScene::onEnter()
{
    // No request: the document is made here.
    KWScene::onEnter();
    if (isResultRead()) {
        return;
    }
    const std::optional<int> eventId = DebugIdSelectScene::idNumberOf(_accessUrl);
    if (!eventId) {
        engine::Log::warning(logTag(), "the event id \"" + _accessUrl + "\" is not a number; back to the picker");
        backToPicker();
        return;
    }
    const std::string text = documentOf(*eventId);
    KWJSON* json = KWJSON::createWithJSONString(text.c_str(), text.size());
    if (json == nullptr) {
        engine::Log::error(logTag(), "the event document does not parse; back to the picker");
        backToPicker();
        return;
    }
    initialize(json);
}

KWLayer* TestEventSummaryScene::createContentsLayer()
{
    const EventSummaryData* data = getData();
    if (data == nullptr || data->getEventId() == kNoEvent) {
        return nullptr;
    }
    return TestEventSummaryLayer::createFromCcbiWithEventId(data->getEventId());
}

void TestEventSummaryScene::contentsLayerMissing()
{
    const EventSummaryData* data = getData();
    if (data != nullptr && data->getEventId() != kNoEvent) {
        engine::Log::error(logTag(), "no opening layout loads for event " + std::to_string(data->getEventId()) +
                                         "; back to the picker");
    }
    Loading::dismiss();
    backToPicker();
}

int TestEventSummaryScene::bgmMappingNo() const
{
    const EventSummaryData* data = getData();
    return data != nullptr ? data->getBgmNo() : kBgmNo;
}

void TestEventSummaryScene::backToPicker()
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT);
}
