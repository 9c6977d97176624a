#pragma once

class MBFloorData;

// What the tower's owner hears from its floors: a tap on a floor, naming the floor's record.
class MBFloorObserver {
public:
    virtual ~MBFloorObserver() = default;

    virtual void onTappedFloor(MBFloorData* /*floor*/) {}
};
