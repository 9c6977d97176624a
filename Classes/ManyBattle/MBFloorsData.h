#pragma once

#include "ManyBattle/MBFloorData.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>


// The floors of one difficulty in reply order, index 0 at the foot of the tower, with the floor
// the player picked (none at first). Holds each floor.
class MBFloorsData : public engine::Ref {
public:
    static constexpr int kNoSelection = -1;

    ENGINE_CREATE_FUNC(MBFloorsData)

    MBFloorsData();
    ~MBFloorsData() override;

    // Always succeeds; the list starts empty with nothing selected.
    virtual bool init() { return true; }

    // Appends the floor; null adds nothing.
    void addFloor(MBFloorData* floor);
    // Null outside the list.
    MBFloorData* getFloor(int index) const;
    // The first floor with that number or id; null when none has it.
    MBFloorData* getFloorByNumber(int number) const;
    MBFloorData* getFloorById(std::int64_t floorId) const;
    int getFloorNum() const { return static_cast<int>(_floors.size()); }

    // The battle floor to play next: the first one neither cleared nor locked; when there is none,
    // the last cleared one; 0 when no battle floor is cleared either.
    int getCurrentFloorIndex() const;
    // The last of the cleared battle floors up to the first battle floor not cleared; 0 when none.
    int getLastClearFloorIndex() const;
    MBFloorData* getCurrentFloor() const { return getFloor(getCurrentFloorIndex()); }
    MBFloorData* getLastClearFloor() const { return getFloor(getLastClearFloorIndex()); }

    // The picked index, or the current floor's index while nothing is picked.
    int getSelectedFloorIndex() const;
    MBFloorData* getSelectedFloor() const { return getFloor(getSelectedFloorIndex()); }
    // Picks that floor; a floor not in the list (or null) changes nothing.
    void setSelectedFloor(MBFloorData* floor);

    // Some floor is marked last.
    bool isExistLastFloor() const;
    // The first floor marked last is locked; false when none is marked.
    bool isLockedLastFloor() const;

    std::vector<engine::RefPtr<MBFloorData>> getFloors() const { return _floors; }

private:
    // The first floor that matches; null when none does.
    MBFloorData* firstFloor(const std::function<bool(const MBFloorData&)>& matches) const;

    std::vector<engine::RefPtr<MBFloorData>> _floors;
    int _selectedIndex = kNoSelection;
};
