#pragma once

#include "Garden/Edit/GardenEditData.h"

// An action that every garden unit plays when the player chooses it; action type 2 is the gather
// action, which waits for a tap on the spot to gather at.
class GardenEditActionData : public GardenEditData {
public:
    ENGINE_CREATE_FUNC(GardenEditActionData)

    static constexpr int kGatherActionType = 2;

    GardenEditActionData();

    void setup(KWJSON* json) override;

    // A garden action id, used as it stands.
    virtual int getActionID() const { return _actionId; }
    // 1 unless the reply says otherwise.
    virtual int getActionType() const { return _actionType; }

private:
    int _actionId = 0;
    int _actionType = 1;
};
