#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

class KWJSON;
class QOXRankingUnitData;

// The unit ranking of one tower floor, as the server's ranking reply gives it: one entry per
// element of the reply's "ranking" array, in order, and the id of the floor it was asked for, so a
// screen can tell a reply for the floor it shows from a late one for another.
class MBUnitRankingData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MBUnitRankingData)

    MBUnitRankingData();
    ~MBUnitRankingData() override;

    // Always succeeds; the list starts empty.
    virtual bool init();

    // The floor the ranking was asked for (0 when nobody said).
    std::int64_t getFloorId() const { return _floorId; }
    void setFloorId(std::int64_t floorId) { _floorId = floorId; }

    // The entries of the reply's "ranking" array (setupWithRanking); a null reply, or one without
    // that array, adds nothing.
    void setup(KWJSON* json);
    // One entry per element of the array that is not null, set up from it, appended; nothing for
    // null or what is no array.
    void setupWithRanking(KWJSON* array);
    int countRankingRecords() const { return static_cast<int>(_records.size()); }
    // The entries, in order (the list's copy; the entries stay held by the ranking).
    std::vector<QOXRankingUnitData*> getAllRankingRecords() const;
    // The entries from max(start, 0) on, at most `count` of them, never past the end.
    std::vector<QOXRankingUnitData*> getRankingRecords(int start, int count) const;

private:
    std::vector<engine::RefPtr<QOXRankingUnitData>> _records;
    std::int64_t _floorId = 0;
};
