#pragma once

#include "Garden/View/GardenObjectParameter.h"

class GardenObject;

// Hears what the player does in the warehouse: a sky, a ground or a still object picked, the
// object mode switched, every object cleared, the save pressed. Every operation does nothing
// unless overridden. Not owned by the warehouse.
class WareHouseLayerObserver {
public:
    virtual ~WareHouseLayerObserver() = default;

    virtual void changeSky(const char* path) { (void)path; }
    virtual void changeGround(const char* path) { (void)path; }
    // The object is new and not yet in any garden.
    virtual void addGardenObject(GardenObject* object) { (void)object; }
    virtual void exchangeGardenObjectMode(GardenObjectParameter::Mode mode) { (void)mode; }
    virtual void removeGardenObjectAll() {}
    virtual void save() {}
};
