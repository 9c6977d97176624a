#pragma once

#include "Garden/Edit/GardenEditData.h"

#include "QOX/Unit/QOXUnit.h"

// A guest unit the player can buy copies of and put on guest slots. Its unit record comes from
// the local unit master table; its pictures and name fall back to the unit's own.
class GardenEditGuestData : public GardenEditData {
public:
    ENGINE_CREATE_FUNC(GardenEditGuestData)

    GardenEditGuestData();

    void setup(KWJSON* json) override;

    // Copies owned; 1 unless the reply says otherwise.
    virtual int getNum() const { return _num; }
    // Copies on guest slots, counted by the data source from the slots.
    virtual int getUse() const { return _use; }
    virtual void setUse(int use) { _use = use; }
    // Never null after setup; a unit missing from the master table has an empty master.
    virtual QOXUnit* getUnit() const { return _unit.get(); }

    // True while fewer copies are on slots than are owned.
    bool canSetOnFrame() const { return _use < _num; }

private:
    int _num = 1;
    int _use = 0;
    engine::RefPtr<QOXUnit> _unit;
};
