#pragma once

class GardenObject;

// Hears the taps on garden objects after each object has reacted to them itself. A listener is
// kept by the objects it listens to, so it must be a reference-counted object as well.
class GardenObjectTouchEventListener {
public:
    virtual ~GardenObjectTouchEventListener() = default;

    virtual void tapped(GardenObject* object) = 0;
    virtual void longTapped(GardenObject* object) { (void)object; }
};
