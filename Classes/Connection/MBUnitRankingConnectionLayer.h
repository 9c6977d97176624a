#pragma once

#include "Connection/DisposableConnectionLayer.h"

#include <cstdint>

// Fetches the unit ranking of a tower floor and broadcasts it: the engine custom event
// S_CUSTOM_EVENT_NAME carries an MBUnitRankingData of the reply as its user data (valid during the
// dispatch), to every ranking dialog that listens. The data names the floor asked for, since every
// open dialog hears every reply.
class MBUnitRankingConnectionLayer : public DisposableConnectionLayer {
public:
    static const char* const S_CUSTOM_EVENT_NAME;
    static constexpr const char* kRequestPath = "manybattlej/getCardRanking";
    static constexpr const char* kRequestTag = "manybattlej-getCardRanking";

    ENGINE_CREATE_FUNC(MBUnitRankingConnectionLayer)

    // Keeps itself alive in the running scene and posts "&stage_id=" and the id in decimal.
    void startConnection(std::int64_t stageId);
    // The disposable's success, then the event with the ranking of the floor asked for; true.
    bool handleSuccess(HttpConnector* connector) override;

    // The floor of the last request (0 before any).
    std::int64_t getStageId() const { return _stageId; }

private:
    std::int64_t _stageId = 0;
};
