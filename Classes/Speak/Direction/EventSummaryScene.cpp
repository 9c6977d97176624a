#include "Speak/Direction/EventSummaryScene.h"

#include "engine/director/Director.h"

std::string EventSummaryScene::_accessUrl;

EventSummaryScene::~EventSummaryScene() = default;

KWLayer* EventSummaryScene::changeToContentsLayer()
{
    return nullptr;
}

EventSummaryScene* EventSummaryScene::running()
{
    return dynamic_cast<EventSummaryScene*>(engine::Director::getInstance()->getRunningScene());
}

void EventSummaryScene::showContactAlert() {}
