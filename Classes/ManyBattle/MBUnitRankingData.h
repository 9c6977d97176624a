#pragma once

#include "engine/base/Ref.h"

#include <vector>

class KWJSON;

// The unit ranking of one tower floor, as the server's ranking reply gives it: one record per
// entry of the reply's "ranking" array. For now each record is kept as the entry's JSON; the tower
// screens give the records their own type when they are built.
class MBUnitRankingData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MBUnitRankingData)

    MBUnitRankingData();
    ~MBUnitRankingData() override;

    // Always succeeds; the list starts empty.
    virtual bool init();

    // Appends one record per non-null entry of the reply's "ranking" array; a null reply, or one
    // without that array, adds nothing.
    void setup(KWJSON* json);
    int countRankingRecords() const { return static_cast<int>(_records.size()); }

private:
    std::vector<engine::RefPtr<KWJSON>> _records;
};
