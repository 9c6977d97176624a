#pragma once

class QOXRankingUnitData;

// Hears which entry of a ranking list was picked by a tap. Does nothing unless overridden.
class QOXRankingUnitListObserver {
public:
    virtual ~QOXRankingUnitListObserver() = default;

    virtual void pickupRankingUnit(QOXRankingUnitData* /*entry*/) {}
};
