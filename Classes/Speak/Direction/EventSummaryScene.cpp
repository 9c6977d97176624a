#include "Speak/Direction/EventSummaryScene.h"

std::string EventSummaryScene::_accessUrl;

EventSummaryScene::~EventSummaryScene() = default;

KWLayer* EventSummaryScene::changeToContentsLayer()
{
    return nullptr;
}
