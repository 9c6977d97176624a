/*
 * Gives the shared script frame its event-specific answers. A reply becomes an EventSummaryData
 * record, and that record then decides the contents layer, the music and the URL the scene leaves
 * through. The record lives in the base's record slot, so getData() is a cast of it, and the
 * readers here handle null for the time before a reply was read.
 */
#include "Speak/Direction/EventSummaryScene.h"

#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/EventSummaryLayer.h"
#include "Speak/Direction/EventSummaryMaskLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

std::string EventSummaryScene::_accessUrl;
KWJSON* EventSummaryScene::_json = nullptr;

EventSummaryScene::~EventSummaryScene() = default;

bool EventSummaryScene::init()
{
    return KWScene::init();
}

EventSummaryData* EventSummaryScene::getData() const
{
    return dynamic_cast<EventSummaryData*>(getRecord());
}

void EventSummaryScene::setData(EventSummaryData* data)
{
    if (data == getRecord()) {
        return;
    }
    // The scene's own reference is taken here; the record already held returned above, so setting
    // it again adds no second one.
    if (data != nullptr) {
        data->retain();
    }
    setRecord(data);
}

EventSummaryScene* EventSummaryScene::running()
{
    return dynamic_cast<EventSummaryScene*>(engine::Director::getInstance()->getRunningScene());
}

std::string EventSummaryScene::resultUrl() const
{
    const EventSummaryData* data = getData();
    return data != nullptr ? data->getResultUrl() : std::string();
}

engine::Ref* EventSummaryScene::createRecord(KWJSON* json)
{
    EventSummaryData* data = EventSummaryData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* EventSummaryScene::createContentsLayer()
{
    const EventSummaryData* data = getData();
    // A script without an event is a normal case and ends quietly; only a layout that fails to
    // load is logged below.
    if (data == nullptr || data->getEventId() == kNoEvent) {
        return nullptr;
    }
    EventSummaryLayer* layer = EventSummaryLayer::createFromCcbiWithEventId(data->getEventId());
    if (layer == nullptr) {
        engine::Log::error(logTag(), "no opening layout loads for event " + std::to_string(data->getEventId()) +
                                         "; leaving through the result URL");
    }
    return layer;
}

engine::Node* EventSummaryScene::createMaskLayer()
{
    return EventSummaryMaskLayer::createFromCcbi();
}

void EventSummaryScene::contentsLayerMissing()
{
    // With no layer to play, the scene is sent on at once.
    followResultUrl();
    Loading::dismiss();
    startMusic();
}

int EventSummaryScene::bgmMappingNo() const
{
    const EventSummaryData* data = getData();
    return data != nullptr ? playableBgmNo(data->getBgmNo()) : kFallbackBgmNo;
}
