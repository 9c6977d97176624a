#pragma once

class MBFloorCcb;

// What a floor node hears from the layout it shows: a tap inside the layout's touch area.
class MBFloorCcbObserver {
public:
    virtual ~MBFloorCcbObserver() = default;

    virtual void onTappedFloorCcb(MBFloorCcb* /*ccb*/) {}
};
