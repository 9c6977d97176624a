#pragma once

class GardenObject;

// Hears the units that were tapped in the normal mode, so that a host can make them speak.
// Not owned by the objects that call it.
class GardenObjectEffectEventListener {
public:
    virtual ~GardenObjectEffectEventListener() = default;

    virtual void serif(GardenObject* object) { (void)object; }
};
