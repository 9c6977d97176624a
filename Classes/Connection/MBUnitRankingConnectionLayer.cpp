/*
 * Requests a floor's ranking and, on success, turns the reply's JSON into a ranking object that it
 * dispatches as a custom event. The floor is remembered from the start call to label the result.
 */
#include "Connection/MBUnitRankingConnectionLayer.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "ManyBattle/MBUnitRankingData.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"

#include <string>

const char* const MBUnitRankingConnectionLayer::S_CUSTOM_EVENT_NAME = "manybattlej-getCardRanking";

void MBUnitRankingConnectionLayer::startConnection(std::int64_t stageId)
{
    _stageId = stageId;
    startKeptConnection(kRequestPath, "&stage_id=" + std::to_string(stageId), kRequestTag);
}

bool MBUnitRankingConnectionLayer::handleSuccess(HttpConnector* connector)
{
    DisposableConnectionLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Without a subject there is no JSON to read: no event goes out, yet the reply still counts as
    // handled.
    if (subject == nullptr) {
        return true;
    }
    MBUnitRankingData* ranking = MBUnitRankingData::create();
    if (ranking == nullptr) {
        return true;
    }
    ranking->setFloorId(_stageId);
    ranking->setup(subject->getJson());
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(S_CUSTOM_EVENT_NAME, ranking);
    return true;
}
