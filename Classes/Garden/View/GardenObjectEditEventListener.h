#pragma once

class GardenObject;

// Hears the objects that the player picked for removal while the garden is being edited.
// Not owned by the objects that call it.
class GardenObjectEditEventListener {
public:
    virtual ~GardenObjectEditEventListener() = default;

    virtual void remove(GardenObject* object) { (void)object; }
};
