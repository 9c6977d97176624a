#pragma once

class QOXRankingUnitData;

// Hears a tap on a ranking row, with the row's entry. Does nothing unless overridden.
class QOXRankingUnitObserver {
public:
    virtual ~QOXRankingUnitObserver() = default;

    virtual void tappedRankingUnit(QOXRankingUnitData* /*entry*/) {}
};
