#pragma once

class GardeningIcon;

// The owner of the warehouse's icons: it makes them and hears their taps. Not owned by the icons.
class GardeningIconObserver {
public:
    virtual ~GardeningIconObserver() = default;

    // A new autoreleased icon of the observer's own kind.
    virtual GardeningIcon* gardeningIconToCreation() = 0;
    virtual void tappedIcon(GardeningIcon* icon) { (void)icon; }
};
